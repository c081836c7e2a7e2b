/*
 * Turns a window's shape into a logical canvas and keeps the current one in a single value, which
 * SetCanvasSize writes and the queries below read. CanvasFor only computes; its result counts once
 * a caller passes it to SetCanvasSize.
 */
#include "engine/Canvas.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {

namespace {
Vec2 canvas{DesignWidth, DesignHeight};
} // namespace

Vec2 CanvasFor(float windowWidth, float windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return {DesignWidth, DesignHeight};
    const float aspect = windowWidth / windowHeight;
    if (windowHeight > windowWidth) return {DesignHeight, std::min(MaxCanvasLength, std::round(DesignHeight / aspect))};
    if (aspect >= DesignWidth / DesignHeight)
        return {std::min(MaxCanvasLength, std::round(DesignHeight * aspect)), DesignHeight};
    // A 1024 x 768 window has aspect 1.333, so the canvas is 1920 x 1440.
    return {DesignWidth, std::round(DesignWidth / aspect)};
}

Vec2 CanvasSize() {
    return canvas;
}

void SetCanvasSize(Vec2 size) {
    canvas = size;
}

Rect DesignFrame() {
    // On a 2400 x 1080 canvas the frame starts at x = 240; on a portrait one x is negative, (1080
    // - 1920) / 2 = -420.
    return {(canvas.x - DesignWidth) / 2, (canvas.y - DesignHeight) / 2, DesignWidth, DesignHeight};
}

bool IsPortrait() {
    return canvas.y > canvas.x;
}

std::optional<ScreenSize> ParseScreenSize(std::string_view text) {
    auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars stops at the first non-digit, so the end check refuses "1080x2".
        if (digits.empty() || failure != std::errc() || end != digits.data() + digits.size() || value < 1 ||
            value > 16384)
            return std::nullopt;
        return value;
    };
    auto w = number(text.substr(0, x));
    auto h = number(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return ScreenSize{*w, *h};
}

} // namespace Engine
