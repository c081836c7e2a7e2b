#pragma once

#include "core/simulation/ShotKind.h"
#include "core/simulation/ai/PlayerStrategyBase.h"

namespace Core::Simulation {

// The ball carrier: each step one action from a fixed priority list (a shot, a pass, a foul situation asked
// of the foul provider, a move or dribble towards the basket, a throw to an opponent, a step away from a
// crowding team-mate). Chances come from his own team's skill profile.
class AttackStrategy : public PlayerStrategyBase {
public:
    // Idle steps tolerated before the carrier throws the ball away.
    static constexpr int MaxIdleTime = 3;

    AttackStrategy(Player* player, StepKind stepKind, CourtRect rect, const MatchContext& context);

    void MakePlayStep() override;
    bool DoMakePlayStep();
    bool TryIdle();
    bool TryShot(bool force);
    ShotKind GetShotKind() const;
    bool IsTooCloseToBasket() const;
    bool IsStraightThreePointsShotAvailable() const;
    bool IsThreePointsCornerShotAvailable() const;
    bool IsReboundPossible() const;
    Player* GetReboundPlayer() const;
    bool CanGenerateScoreEvent() const;
    bool ShouldCheckRectBounds() const;
    bool TryPassToAnyFurtherTeamMate(bool checkFree);
    bool TryPassToAnyCloseTeamMate();
    bool TryPassToFreeTeamMate();
    bool TryPassToAnyTeamMate();
    bool TryIncorrectPass(bool force);
    bool IsBackCourtPass(const Player& targetPlayer) const;
    bool TryBackCourtPass();
    bool TryOffensiveFoul();
    bool TryTravelling();
    bool TryFreeMove();
    bool TryDribble();

private:
    // The carrier has held the ball for more than this one step.
    bool IsSettled() const;
    double DistanceToTarget() const;
    // The draws that decide whether a pass over `distance` reaches its receiver.
    bool IsPassMade(double distance, double shortLimit) const;
    // Nearest first, ties in list order.
    void SortByDistance(PlayerList& players) const;
    bool PassToOneOfNearest(PlayerList& receivers, double shortLimit);
    void Pass(Player* receiver);
};

} // namespace Core::Simulation
