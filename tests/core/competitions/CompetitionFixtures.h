#pragma once

#include "core/career/GameInfo.h"
#include "core/simulation/GameStatus.h"

#include <string>

// Test helpers: the record of a game and the result of the user's match.
namespace CompetitionFixtures {

inline Core::GameInfo Game(const std::string& home, const std::string& away,
                           Core::GameType type = Core::GameType::Division3) {
    Core::GameInfo info;
    info.HomeTeam = home;
    info.AwayTeam = away;
    info.Type = type;
    return info;
}

inline Core::Simulation::GameStatus Result(int home, int away) {
    Core::Simulation::GameStatus status;
    status.HomeTeamGoals = home;
    status.AwayTeamGoals = away;
    return status;
}

} // namespace CompetitionFixtures
