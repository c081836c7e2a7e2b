/*
 * Grades a foul with one culprit by merging two partial grades that derived classes supply, one
 * for the decision on the player and one for the resume. The constructor fixes the player for the
 * life of the event. The whistle cell and the description are read from him without a null check,
 * so he must exist.
 */
#include "core/simulation/fouls/PlayerFoulEvent.h"

#include "core/simulation/fouls/FoulDecisionQueries.h"
#include "core/simulation/teams/Player.h"

namespace Core::Simulation {

PlayerFoulEvent::PlayerFoulEvent(std::string text, Simulation::Player* player, FoulKind kind, FoulAreaZone area,
                                 const MatchContext& match)
    : FoulEventBase(std::move(text), kind, area, match), Player(player) {}

std::optional<RefereeDecisionKind> PlayerFoulEvent::Process(const PlayerDecision& decision,
                                                            GameResumeKind gameResumeKind,
                                                            const Team* teamWithPossession) {
    RefereeDecisionKind playerGrade = ProcessPlayerDecision(decision);
    std::optional<RefereeDecisionKind> resumeGrade = ProcessResumeKind(gameResumeKind, teamWithPossession);
    // A rejected resume voids the whole decision, however well the player was graded.
    if (!resumeGrade) return std::nullopt;
    const RefereeDecisionKind grades[] = {playerGrade, *resumeGrade};
    return GameUtil::GetWorstDecision(grades);
}

CourtCell* PlayerFoulEvent::GetFoulWhistleCell() const {
    return Player->Cell;
}

std::string PlayerFoulEvent::Describe() const {
    return GetClassName() + " " + Player->GetName();
}

} // namespace Core::Simulation
