#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Core {

// A best-of-seven playoff series; the first team is the home team of every game.
struct PlayoffRoundSeries {
    std::optional<std::string> FirstTeam;
    std::optional<std::string> SecondTeam;
    int32_t FirstTeamWins = 0;
    int32_t SecondTeamWins = 0;
};

} // namespace Core
