/*
 * Derives summary facts from a finished match's score and decisions, taking team keys from the
 * game's info.
 */
#include "core/career/MatchResult.h"

#include "core/career/GameInfo.h"

#include <algorithm>
#include <cstdlib>

namespace Core {

std::vector<DecisionGrade> MatchResult::GetAllDecisionKinds() const {
    std::vector<DecisionGrade> grades;
    grades.reserve(Decisions.size());
    for (const MatchDecision& decision : Decisions)
        grades.push_back(decision.Grade);
    return grades;
}

bool MatchResult::AllFoulsIgnored() const {
    // An empty decision list also gives true, so callers that need at least one ignored foul must
    // check for that themselves.
    return std::all_of(Decisions.begin(), Decisions.end(), [](const MatchDecision& d) { return d.IsIgnored; });
}

std::string MatchResult::GetWinner(const GameInfo& info) const {
    return (HomeTeamGoals > AwayTeamGoals ? info.HomeTeam : info.AwayTeam).value_or("");
}

std::string MatchResult::GetLooser(const GameInfo& info) const {
    // The strict comparison sends a draw to the away team, as in GetWinner; check IsDraw first
    // where that matters.
    return (HomeTeamGoals < AwayTeamGoals ? info.HomeTeam : info.AwayTeam).value_or("");
}

int MatchResult::GetScoreDifference() const {
    return std::abs(HomeTeamGoals - AwayTeamGoals);
}

} // namespace Core
