#pragma once

#include "core/career/GameInfo.h"
#include "core/career/MatchResult.h"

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

inline Core::MatchResult Result(int home, int away) {
    Core::MatchResult result;
    result.HomeTeamGoals = home;
    result.AwayTeamGoals = away;
    return result;
}

} // namespace CompetitionFixtures
