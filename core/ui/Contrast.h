#pragma once

#include "engine/Math.h"

#include <algorithm>
#include <cmath>

// How well one colour reads on another, as the accessibility guidelines measure it: 1 (the same) to 21 (black on
// white). Text wants 4.5 or more, a shape's edge 3.
namespace Core::UI {

inline double RelativeLuminance(Engine::Color c) {
    auto channel = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

inline double ContrastRatio(Engine::Color a, Engine::Color b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A colour laid over another at its own opacity, as it shows.
inline Engine::Color Over(Engine::Color top, Engine::Color below) {
    auto mix = [&](std::uint8_t t, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround((t * top.a + b * (255 - top.a)) / 255.0));
    };
    return Engine::Color{mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 255};
}

inline constexpr double TextContrast = 4.5;
inline constexpr double ShapeContrast = 3;

} // namespace Core::UI
