/*
 * Grades a foul between two players by merging three partial grades: the defender's, the forward's
 * and the resume's. Derived classes supply each grade and also choose the whistle cell, since the
 * culprit may be either player. Both players are fixed at construction and must be non-null,
 * because the description reads their names unchecked.
 */
#include "core/simulation/fouls/PlayerToPlayerFoulEvent.h"

#include "core/simulation/fouls/FoulDecisionQueries.h"
#include "core/simulation/teams/Player.h"

namespace Core::Simulation {

PlayerToPlayerFoulEvent::PlayerToPlayerFoulEvent(std::string text, Player* defender, Player* forward, FoulKind kind,
                                                 FoulAreaZone area, const MatchContext& match)
    : FoulEventBase(std::move(text), kind, area, match), Defender(defender), Forward(forward) {}

std::optional<RefereeDecisionKind> PlayerToPlayerFoulEvent::Process(const PlayerDecision& defenderDecision,
                                                                    const PlayerDecision& forwardDecision,
                                                                    GameResumeKind gameResumeKind,
                                                                    const Team* teamWithPossession) {
    RefereeDecisionKind defenderGrade = ProcessDefenderDecision(defenderDecision);
    RefereeDecisionKind forwardGrade = ProcessForwardDecision(forwardDecision);
    std::optional<RefereeDecisionKind> resumeGrade = ProcessResumeKind(gameResumeKind, teamWithPossession);
    // Without a resume grade the result is empty, so the caller gets no grade even when both
    // player decisions were wrong.
    if (!resumeGrade) return std::nullopt;
    // The array order settles which hint survives a tie, so keep the defender first.
    const RefereeDecisionKind grades[] = {defenderGrade, forwardGrade, *resumeGrade};
    return GameUtil::GetWorstDecision(grades);
}

std::string PlayerToPlayerFoulEvent::Describe() const {
    return GetClassName() + " " + Defender->GetName() + " / " + Forward->GetName();
}

} // namespace Core::Simulation
