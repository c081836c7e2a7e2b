#pragma once

#include "core/simulation/ai/PlayerStrategyBase.h"

namespace Core::Simulation {

// A player of the team without the ball: he keeps to his defensive area, marks an opponent, tries to steal
// the ball, and is where most foul situations come from (fights, technical, shooting and personal fouls),
// which he asks of the foul provider. `myRect` is his wider working area; `defendRect` limits it to a band
// of columns in front of his own basket.
class DefendStrategy : public PlayerStrategyBase {
public:
    DefendStrategy(Player* player, Player* playerToCover, StepKind stepKind, CourtRect rect, CourtRect defendRect,
                   const MatchContext& context);

    void MakePlayStep() override;
    bool TryFight();
    bool TryTechnicalFoul();
    bool TryShootingFoul();
    bool TryTackle();
    bool GetTackleSuccess() const;
    bool TryPersonalFoul();
    bool TryCoverPlayer();
    bool TryCover(Player* playerToCover, bool playerWithBall, bool force);
    bool TryCoverAnyPlayer(bool checkRect);
    bool KeepFormationDuringCover(const CourtCell& targetCell) const;
    bool TryMoveForward();
    bool PossessionOnOtherSide() const;

    Player* GetAssignedPlayerToCover() const { return assignedPlayerToCover; }
    const CourtRect& GetDefendRect() const { return defendRect; }

private:
    // The opponents' player who holds the ball, or none.
    Player* GetCarrier() const;
    bool IsAdjacent(const Player& player) const;

    Player* assignedPlayerToCover;
    CourtRect defendRect;
};

} // namespace Core::Simulation
