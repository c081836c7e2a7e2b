#pragma once

#include "core/simulation/fouls/ResumeOnlyFoulEvent.h"

namespace Core::Simulation {

// A player is hurt and play must be stopped; his own team keeps the ball.
class InjuryEvent : public ResumeOnlyFoulEvent {
public:
    InjuryEvent(std::string text, Simulation::Player* player, FoulAreaZone area, const MatchContext& match)
        : ResumeOnlyFoulEvent(std::move(text), player, FoulKind::Injury, area, match) {}

    RefereeDecisionKind Ignore() override;

protected:
    const ResumeGrades& GetResumeGrades() const override;
};

} // namespace Core::Simulation
