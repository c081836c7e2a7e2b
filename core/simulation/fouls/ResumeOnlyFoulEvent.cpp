/*
 * Grades a situation in which the resume is the referee's whole decision. The derived class
 * supplies the grade table, and this base applies it with the involved player's team as the
 * reference. That player also gives the whistle cell and the name in the description, so he must
 * be non-null.
 */
#include "core/simulation/fouls/ResumeOnlyFoulEvent.h"

#include "core/simulation/teams/Player.h"

namespace Core::Simulation {

ResumeOnlyFoulEvent::ResumeOnlyFoulEvent(std::string text, Simulation::Player* player, FoulKind kind, FoulAreaZone area,
                                         const MatchContext& match)
    : FoulEventBase(std::move(text), kind, area, match), Player(player) {}

std::optional<RefereeDecisionKind> ResumeOnlyFoulEvent::Process(GameResumeKind gameResumeKind,
                                                                const Team* teamWithPossession) {
    return GetResumeGrades().Grade(gameResumeKind, teamWithPossession, Player->Team);
}

CourtCell* ResumeOnlyFoulEvent::GetFoulWhistleCell() const {
    return Player->Cell;
}

std::string ResumeOnlyFoulEvent::Describe() const {
    return GetClassName() + " " + Player->GetName();
}

} // namespace Core::Simulation
