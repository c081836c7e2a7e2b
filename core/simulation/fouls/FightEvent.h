#pragma once

#include "core/simulation/fouls/PlayerToPlayerFoulEvent.h"

namespace Core::Simulation {

// A defender (Defender) and an attacker (Forward) fight: technical or disqualifying fouls, and the ball for the
// forward's team.
class FightEvent : public PlayerToPlayerFoulEvent {
public:
    FightEvent(std::string text, Player* defender, Player* forward, FoulAreaZone area, const MatchContext& match)
        : PlayerToPlayerFoulEvent(std::move(text), defender, forward, FoulKind::Fight, area, match) {}

    CourtCell* GetFoulWhistleCell() const override;
    RefereeDecisionKind Ignore() override;
    RefereeDecisionKind ProcessDefenderDecision(const PlayerDecision& decision) override;
    RefereeDecisionKind ProcessForwardDecision(const PlayerDecision& decision) override;
    std::optional<RefereeDecisionKind> ProcessResumeKind(GameResumeKind gameResumeKind,
                                                         const Team* teamWithPossession) override;
};

} // namespace Core::Simulation
