/*
 * Converts the live match record into the career's MatchResult. The scores, rating and points are
 * copied as they stand, and each foul overview is reduced to one MatchDecision: its kind is
 * mapped, its grade picked from flags, and its per-player and per-coach entries folded into
 * yes-or-no answers. The result keeps the order of FoulDecisions, and the match record is only
 * read.
 */
#include "core/simulation/MatchResultBuilder.h"

#include "core/simulation/GameStatus.h"
#include "core/simulation/teams/Team.h"

#include <algorithm>
#include <stdexcept>

namespace Core::Simulation {

namespace {

// Maps by name, not by numeric value, so the two enums may order their members differently. A new
// FoulKind needs its own case here.
SituationKind ToSituation(FoulKind kind) {
    switch (kind) {
    case FoulKind::Travelling:
        return SituationKind::Travelling;
    case FoulKind::Injury:
        return SituationKind::Injury;
    case FoulKind::PersonalOffensive:
        return SituationKind::PersonalOffensive;
    case FoulKind::PersonalDefensive:
        return SituationKind::PersonalDefensive;
    case FoulKind::PersonalShootingFoul:
        return SituationKind::PersonalShootingFoul;
    case FoulKind::TechnicalDefensive:
        return SituationKind::TechnicalDefensive;
    case FoulKind::TechnicalOffensive:
        return SituationKind::TechnicalOffensive;
    case FoulKind::Fight:
        return SituationKind::Fight;
    case FoulKind::BackCourt:
        return SituationKind::BackCourt;
    }
    // Reached only by a value without a case above; the exception leaves MakeMatchResult, so no
    // partial result is returned.
    throw std::out_of_range("kind");
}

// Exactly one flag is set; should a record set more, the better grade wins, as the career always read it.
DecisionGrade ToGrade(const RefereeDecisionKind& kind) {
    if (kind.IsCorrect) return DecisionGrade::Correct;
    if (kind.IsSlightlyWrong) return DecisionGrade::SlightlyWrong;
    return DecisionGrade::CompletelyWrong;
}

// Applies the flag test to the mapped value of each entry, not its key, and stops at the first
// match. A decision without players gives false.
template <class Flag> bool AnyPlayer(const FoulDecisionOverview& decision, Flag flag) {
    return std::any_of(decision.PlayerDecisions.begin(), decision.PlayerDecisions.end(),
                       [&](const auto& player) { return flag(player.second); });
}

MatchDecision ToDecision(const FoulDecisionOverview& overview) {
    MatchDecision decision;
    decision.Kind = ToSituation(overview.FoulKind);
    decision.Grade = ToGrade(overview.DecisionKind);
    // An ignored foul is still converted and graded in full; the flag travels beside the grade
    // instead of replacing it.
    decision.IsIgnored = overview.IsIgnored;
    decision.AnyPersonalFoul = AnyPlayer(overview, [](const PlayerDecision& d) { return d.IsPersonalFoul; });
    decision.AnyTechnicalFoul = AnyPlayer(overview, [](const PlayerDecision& d) { return d.IsTechnicalFoul; });
    decision.AnyDisqualifyingFoul = AnyPlayer(overview, [](const PlayerDecision& d) { return d.IsDisqualifyingFoul; });
    // One deleted coach is enough; which coach it was is not carried over.
    decision.CoachDeleted = std::any_of(overview.CoachDecisions.begin(), overview.CoachDecisions.end(),
                                        [](const auto& coach) { return coach.second.IsDeleted; });
    return decision;
}

} // namespace

// Leaves WithSuperStars at its default, because the status alone does not know the teams.
MatchResult MakeMatchResult(const GameStatus& gameStatus) {
    MatchResult result;
    result.HomeTeamGoals = gameStatus.HomeTeamGoals;
    result.AwayTeamGoals = gameStatus.AwayTeamGoals;
    result.RefereeRate = gameStatus.RefereeRate;
    result.PointsDelta = gameStatus.PointsDelta;
    result.Decisions.reserve(gameStatus.FoulDecisions.size());
    for (const FoulDecisionOverview& overview : gameStatus.FoulDecisions)
        result.Decisions.push_back(ToDecision(overview));
    return result;
}

MatchResult MakeMatchResult(const GameStatus& gameStatus, const Team& homeTeam, const Team& awayTeam) {
    MatchResult result = MakeMatchResult(gameStatus);
    // One superstar team on either side is enough to set the flag.
    result.WithSuperStars = homeTeam.HasSuperStars() || awayTeam.HasSuperStars();
    return result;
}

} // namespace Core::Simulation
