#pragma once

namespace Core::Util {

// Colour codes for rich-text markup shared by the screens.
struct CommonColors {
    static constexpr const char* GREEN = "#90EE90";
    static constexpr const char* RED = "#DC143C";
    static constexpr const char* YELLOW = "#FFD700";
    static constexpr const char* ORANGE = "#FF8C00";
};

} // namespace Core::Util
