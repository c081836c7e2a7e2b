/*
 * Translates shirt colours into markup codes, with a second lookup that replaces only the shades
 * meant to differ in text.
 */
#include "core/career/TeamColor.h"

#include <stdexcept>

namespace Core {

std::string GetTeamColorMarkup(TeamColor color) {
    switch (color) {
    case TeamColor::Black:
        return "#000000";
    case TeamColor::White:
        return "white";
    case TeamColor::Green:
        return "#32CD32";
    case TeamColor::Yellow:
        return "#FFD700";
    case TeamColor::Red:
        return "#DC143C";
    case TeamColor::Blue:
        return "#1E90FF";
    }
    throw std::out_of_range("color: " + std::to_string(int(color)) + " is not a team colour");
}

std::string GetTeamTextColorMarkup(TeamColor color) {
    switch (color) {
    case TeamColor::Black:
        return "#B8B8B8";
    case TeamColor::Red:
        return "#FF7A8C";
    case TeamColor::Blue:
        return "#62B4FF";
    // White, green and yellow keep their shirt colour. A value outside the enumeration also lands
    // here and throws from the called function.
    default:
        return GetTeamColorMarkup(color);
    }
}

} // namespace Core
