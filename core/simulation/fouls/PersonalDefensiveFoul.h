#pragma once

#include "core/simulation/fouls/PlayerToPlayerFoulEvent.h"

namespace Core::Simulation {

// A defender (Defender) fouls an attacker (Forward): a personal foul for the defender, and the ball (or free throws)
// for the fouled team.
class PersonalDefensiveFoul : public PlayerToPlayerFoulEvent {
public:
    PersonalDefensiveFoul(std::string text, Player* defender, Player* forward, FoulKind kind, FoulAreaZone area,
                          const MatchContext& match)
        : PlayerToPlayerFoulEvent(std::move(text), defender, forward, kind, area, match) {}

    CourtCell* GetFoulWhistleCell() const override;
    RefereeDecisionKind Ignore() override;
    RefereeDecisionKind ProcessDefenderDecision(const PlayerDecision& decision) override;
    RefereeDecisionKind ProcessForwardDecision(const PlayerDecision& decision) override;
    std::optional<RefereeDecisionKind> ProcessResumeKind(GameResumeKind gameResumeKind,
                                                         const Team* teamWithPossession) override;

    // Shared with the shooting foul, which grades the players and an ignore the same way.
    static RefereeDecisionKind GradeDefender(const PlayerDecision& decision);
    static RefereeDecisionKind GradeForward(const PlayerDecision& decision);
    static RefereeDecisionKind GradeIgnore(const GameStatus& gameStatus, const Player& forward);
};

} // namespace Core::Simulation
