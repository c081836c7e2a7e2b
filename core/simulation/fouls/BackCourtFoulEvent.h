#pragma once

#include "core/simulation/fouls/ResumeOnlyFoulEvent.h"

namespace Core::Simulation {

// A pass back over the centre line; the ball goes to the other team.
class BackCourtFoulEvent : public ResumeOnlyFoulEvent {
public:
    BackCourtFoulEvent(std::string text, Simulation::Player* player, FoulAreaZone area, const MatchContext& match)
        : ResumeOnlyFoulEvent(std::move(text), player, FoulKind::BackCourt, area, match) {}

    RefereeDecisionKind Ignore() override;

protected:
    const ResumeGrades& GetResumeGrades() const override;
};

} // namespace Core::Simulation
