#pragma once

#include "core/simulation/fouls/PlayerToPlayerFoulEvent.h"

namespace Core::Simulation {

// A defender (Defender) fouls the ball carrier (Forward) near the basket he defends: a personal foul, and free throws
// for the fouled team.
class ShootingFoul : public PlayerToPlayerFoulEvent {
public:
    ShootingFoul(std::string text, Player* defender, Player* forward, FoulKind kind, FoulAreaZone area,
                 const MatchContext& match)
        : PlayerToPlayerFoulEvent(std::move(text), defender, forward, kind, area, match) {}

    CourtCell* GetFoulWhistleCell() const override;
    RefereeDecisionKind Ignore() override;
    RefereeDecisionKind ProcessDefenderDecision(const PlayerDecision& decision) override;
    RefereeDecisionKind ProcessForwardDecision(const PlayerDecision& decision) override;
    std::optional<RefereeDecisionKind> ProcessResumeKind(GameResumeKind gameResumeKind,
                                                         const Team* teamWithPossession) override;
};

} // namespace Core::Simulation
