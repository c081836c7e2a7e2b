#pragma once

#include "core/simulation/fouls/ResumeOnlyFoulEvent.h"

namespace Core::Simulation {

// The ball carrier travels; the ball goes to the other team.
class TravellingFoulEvent : public ResumeOnlyFoulEvent {
public:
    TravellingFoulEvent(std::string text, Simulation::Player* player, FoulAreaZone area, const MatchContext& match)
        : ResumeOnlyFoulEvent(std::move(text), player, FoulKind::Travelling, area, match) {}

    RefereeDecisionKind Ignore() override;

protected:
    const ResumeGrades& GetResumeGrades() const override;
};

} // namespace Core::Simulation
