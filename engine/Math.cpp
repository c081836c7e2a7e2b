/*
 * Reads colours written as text and scales a colour's alpha. ParseColor strips quotes, then takes
 * either the hex route through HexDigit or the name route through NamedColors, and answers with no
 * value rather than a default when neither fits.
 */
#include "engine/Math.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace Engine {

Color Color::WithAlpha(float factor) const {
    Color c = *this;
    // Clamping comes before the cast, since converting a float outside a byte's range is
    // undefined; the fraction is dropped, so 255 * 0.5 gives 127.
    c.a = std::uint8_t(std::clamp(a * factor, 0.0f, 255.0f));
    return c;
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 12> NamedColors{{
    {"red", 0xFF0000},
    {"green", 0x00FF00},
    {"blue", 0x0000FF},
    {"yellow", 0xFFFF00},
    {"white", 0xFFFFFF},
    {"black", 0x000000},
    {"orange", 0xFFA500},
    {"grey", 0x808080},
    {"gray", 0x808080},
    {"purple", 0xA020F0},
    {"lightblue", 0xADD8E6},
    {"cyan", 0x00FFFF},
}};

} // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    if (!text.empty() && text[0] == '#') {
        std::string_view hex = text.substr(1);
        // Checked up front, so that -1 from HexDigit never enters the arithmetic below.
        for (char c : hex)
            if (HexDigit(c) < 0) return std::nullopt;
        auto byteAt = [&](std::size_t i) { return std::uint8_t(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])); };
        if (hex.size() == 6) return Color{byteAt(0), byteAt(2), byteAt(4), 255};
        if (hex.size() == 8) return Color{byteAt(0), byteAt(2), byteAt(4), byteAt(6)};
        // Times 17 doubles the digit: 8 gives 136, which is 0x88.
        if (hex.size() == 3)
            return Color{std::uint8_t(HexDigit(hex[0]) * 17), std::uint8_t(HexDigit(hex[1]) * 17),
                         std::uint8_t(HexDigit(hex[2]) * 17), 255};
        return std::nullopt;
    }
    for (const auto& [name, rgb] : NamedColors) {
        if (name.size() != text.size()) continue;
        // Only the input is lowered, so names in the table must be lower case.
        bool same = std::equal(name.begin(), name.end(), text.begin(),
                               [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
        if (same) return Color::Rgb(rgb);
    }
    return std::nullopt;
}

} // namespace Engine
