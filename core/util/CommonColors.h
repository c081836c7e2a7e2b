#pragma once

#include "engine/Math.h"

#include <cstdint>

namespace Core::Util {

// Colour codes for rich-text markup shared by the screens.
struct CommonColors {
    static constexpr const char* GREEN = "#90EE90";
    // Light enough to read on the navy panels, as the first crimson did not.
    static constexpr const char* RED = "#EB7990";
    static constexpr const char* YELLOW = "#FFD700";
    static constexpr const char* ORANGE = "#FF8C00";
    // The referee's own name in a text.
    static constexpr const char* REFEREE = "#FFA500";
    // A referee's rating: poor, fair, good. The poor one is a red light enough to read on navy; pure red is not.
    static constexpr const char* RATE_POOR = "#FF6B6B";
    static constexpr const char* RATE_FAIR = "yellow";
    static constexpr const char* RATE_GOOD = "green";

    // An image tinted white shows its art as drawn; the court's player names are white, more or less opaque.
    static constexpr Engine::Color White(std::uint8_t alpha = 255) { return Engine::Color::Rgb(0xFFFFFF, alpha); }
    // A shirt number on a light shirt.
    static constexpr Engine::Color Black() { return Engine::Color::Rgb(0x000000); }
};

} // namespace Core::Util
