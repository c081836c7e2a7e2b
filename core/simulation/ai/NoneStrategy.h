#pragma once

#include "core/simulation/ai/PlayerStrategyBase.h"

namespace Core::Simulation {

// A player who does nothing.
class NoneStrategy : public PlayerStrategyBase {
public:
    using PlayerStrategyBase::PlayerStrategyBase;

    void MakePlayStep() override {}
};

} // namespace Core::Simulation
