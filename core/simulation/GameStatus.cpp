/*
 * Keeps the count of play holds balanced and answers questions about the score and the referee's
 * decisions. The queries compute from the goal counters and FoulDecisions on each call, so they
 * reflect the record as it stands.
 */
#include "core/simulation/GameStatus.h"

#include "core/career/GameInfo.h"
#include "core/simulation/teams/Team.h"
#include "engine/Log.h"

#include <algorithm>
#include <cstdlib>

namespace Core::Simulation {

void GameStatus::ReleasePlay() {
    // At -1 the next HoldPlay would only bring the count back to 0, and GamePaused would miss that
    // hold.
    if (holds == 0) {
        Engine::Log::Error("GameStatus: play released more often than held");
        return;
    }
    --holds;
}

std::vector<RefereeDecisionKind> GameStatus::GetAllDecisionKinds() const {
    std::vector<RefereeDecisionKind> kinds;
    kinds.reserve(FoulDecisions.size());
    for (const auto& decision : FoulDecisions)
        kinds.push_back(decision.DecisionKind);
    return kinds;
}

// True for an empty list as well, since all_of finds nothing to reject.
bool GameStatus::AllFoulsIgnored() const {
    return std::all_of(FoulDecisions.begin(), FoulDecisions.end(), [](const auto& d) { return d.IsIgnored; });
}

// Names a winner only when the scores differ; IsDraw tells the two cases apart.
std::string GameStatus::GetWinner(const GameInfo& info) const {
    return (HomeTeamGoals > AwayTeamGoals ? info.HomeTeam : info.AwayTeam).value_or("");
}

std::string GameStatus::GetLooser(const GameInfo& gameInfo) const {
    return (HomeTeamGoals < AwayTeamGoals ? gameInfo.HomeTeam : gameInfo.AwayTeam).value_or("");
}

int GameStatus::GetScoreDifference() const {
    return std::abs(HomeTeamGoals - AwayTeamGoals);
}

bool GameStatus::IsTrailing(const Team& team) const {
    int own = team.IsHomeTeam ? HomeTeamGoals : AwayTeamGoals;
    int other = team.IsHomeTeam ? AwayTeamGoals : HomeTeamGoals;
    return other > own;
}

} // namespace Core::Simulation
