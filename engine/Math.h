#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

// Screen-space rectangle: x grows to the right, y grows downwards, origin at the top left.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    friend bool operator==(const Rect& a, const Rect& b) = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend bool operator==(Color, Color) = default;
    static constexpr Color Rgb(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), alpha};
    }
    Color WithAlpha(float factor) const;
};

// "#RRGGBB", "#RRGGBBAA", "#RGB" or one of the markup names (red, green, yellow, white, black, orange, ...).
std::optional<Color> ParseColor(std::string_view text);

} // namespace Engine
