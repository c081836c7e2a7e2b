#pragma once

#include "core/simulation/fouls/PlayerToPlayerFoulEvent.h"

namespace Core::Simulation {

// The ball carrier (Forward) fouls a defender (Defender): a personal foul for the carrier at most, and the ball for the
// defender's team.
class OffensiveFoul : public PlayerToPlayerFoulEvent {
public:
    OffensiveFoul(std::string text, Player* defender, Player* forward, FoulKind kind, FoulAreaZone area,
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
