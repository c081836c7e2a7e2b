#pragma once

#include "core/simulation/fouls/PlayerToPlayerFoulEvent.h"

namespace Core::Simulation {

// Unsporting conduct of the ball carrier (Forward) against a defender (Defender): a technical foul for the carrier, and
// free throws for the defender's team.
class TechnicalOffensiveFoulEvent : public PlayerToPlayerFoulEvent {
public:
    TechnicalOffensiveFoulEvent(std::string text, Player* defender, Player* forward, FoulAreaZone area,
                                const MatchContext& match)
        : PlayerToPlayerFoulEvent(std::move(text), defender, forward, FoulKind::TechnicalOffensive, area, match) {}

    CourtCell* GetFoulWhistleCell() const override;
    RefereeDecisionKind Ignore() override;
    RefereeDecisionKind ProcessDefenderDecision(const PlayerDecision& decision) override;
    RefereeDecisionKind ProcessForwardDecision(const PlayerDecision& decision) override;
    std::optional<RefereeDecisionKind> ProcessResumeKind(GameResumeKind gameResumeKind,
                                                         const Team* teamWithPossession) override;
};

} // namespace Core::Simulation
