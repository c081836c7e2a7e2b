#pragma once

#include "core/simulation/fouls/PlayerFoulEvent.h"

namespace Core::Simulation {

// Unsporting conduct of a defender: a technical foul for him, and the ball for the other team.
class TechnicalFoulEvent : public PlayerFoulEvent {
public:
    TechnicalFoulEvent(std::string text, Simulation::Player* player, FoulAreaZone area, const MatchContext& match)
        : PlayerFoulEvent(std::move(text), player, FoulKind::TechnicalDefensive, area, match) {}

    RefereeDecisionKind Ignore() override;
    RefereeDecisionKind ProcessPlayerDecision(const PlayerDecision& decision) override;
    std::optional<RefereeDecisionKind> ProcessResumeKind(GameResumeKind gameResumeKind,
                                                         const Team* teamWithPossession) override;
};

} // namespace Core::Simulation
