#pragma once

#include "core/util/EnumValues.h"

#include <cstdint>
#include <string>

namespace Core {

// Shirt colours of a game. Saved by value.
enum class TeamColor : int32_t {
    Black = 0,
    White = 1,
    Green = 2,
    Yellow = 3,
    Red = 4,
    Blue = 5,
};

// The markup colour code of a shirt colour; throws std::out_of_range ("color") for other values.
std::string GetTeamColorMarkup(TeamColor color);
// The colour of a team's name in text on the navy panels: the shirt's own where it reads there, else a lighter
// shade of its hue (black shows as grey, red and blue lighter than their shirts).
std::string GetTeamTextColorMarkup(TeamColor color);

} // namespace Core

namespace Core::Util {
template <> struct EnumValues<TeamColor> {
    static constexpr std::array Values{TeamColor::Black,  TeamColor::White, TeamColor::Green,
                                       TeamColor::Yellow, TeamColor::Red,   TeamColor::Blue};
};
} // namespace Core::Util
