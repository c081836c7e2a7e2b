#pragma once

#include "core/simulation/ai/PlayerStrategyBase.h"

namespace Core::Simulation {

// A team-mate of the ball carrier: he keeps to his area, follows the ball up the court and makes room.
class SupportAttackStrategy : public PlayerStrategyBase {
public:
    using PlayerStrategyBase::PlayerStrategyBase;

    void MakePlayStep() override;
    // He is more than six columns ahead of his team's carrier.
    bool IsTooFarFromBall() const;
    bool TryMoveForward();
};

} // namespace Core::Simulation
