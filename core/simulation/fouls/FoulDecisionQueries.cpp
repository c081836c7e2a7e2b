/*
 * Answers questions about grades and past decisions by scanning the data passed in on each call.
 * Nothing is cached or changed here, so the answers follow the current FoulDecisions and rosters.
 */
#include "core/simulation/fouls/FoulDecisionQueries.h"

#include "core/simulation/GameStatus.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/util/Utils.h"

#include <algorithm>
#include <stdexcept>

namespace Core::Simulation::GameUtil {

RefereeDecisionKind GetRandomDecision(std::span<const RefereeDecisionKind> decisions) {
    return Util::Utils::TakeRandom(decisions);
}

RefereeDecisionKind GetWorstDecision(std::span<const RefereeDecisionKind> kinds) {
    // An empty list has no worst grade, and front() on an empty span would be undefined behaviour.
    if (kinds.empty()) throw std::out_of_range("kinds");
    const RefereeDecisionKind* worst = &kinds.front();
    // The strict comparison keeps the earlier grade on a tie: levels 1, 2, 2 return the second
    // entry.
    for (const RefereeDecisionKind& kind : kinds)
        if (kind.GetMistakeLevel() > worst->GetMistakeLevel()) worst = &kind;
    return *worst;
}

bool IsTooManyIgnored(const GameStatus& gameStatus) {
    return std::count_if(gameStatus.FoulDecisions.begin(), gameStatus.FoulDecisions.end(),
                         [](const auto& d) { return d.IsIgnored; }) > 2;
}

int GetFoulsCount(const Player* player, const GameStatus& gameStatus) {
    return int(std::count_if(gameStatus.FoulDecisions.begin(), gameStatus.FoulDecisions.end(),
                             [player](const FoulDecisionOverview& d) {
                                 // A record adds one at most, so a player listed in three of five
                                 // records gives 3.
                                 return std::any_of(d.PlayerDecisions.begin(), d.PlayerDecisions.end(),
                                                    [player](const auto& entry) { return entry.first == player; });
                             }));
}

// True as soon as one record lists the coach. There is no higher threshold as in IsTooManyIgnored,
// and the decision stored for the coach is not looked at.
bool IsTooManyFouls(const Coach* coach, const GameStatus& gameStatus) {
    return std::any_of(gameStatus.FoulDecisions.begin(), gameStatus.FoulDecisions.end(),
                       [coach](const FoulDecisionOverview& d) {
                           return std::any_of(d.CoachDecisions.begin(), d.CoachDecisions.end(),
                                              [coach](const auto& entry) { return entry.first == coach; });
                       });
}

// Only InjuryKind::Hard counts; a player with another injury kind does not end the search. An
// empty team slot is skipped.
bool IsInjuryEventInQueue(const TeamsController& teamsController) {
    for (Team* team : teamsController.GetTeams()) {
        if (!team) continue;
        for (const Player* player : team->Players)
            if (player->Injury == InjuryKind::Hard) return true;
    }
    return false;
}

} // namespace Core::Simulation::GameUtil
