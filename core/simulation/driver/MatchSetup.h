#pragma once

#include "core/career/GameInfo.h"
#include "core/simulation/MatchContext.h"
#include "core/simulation/driver/MatchEnd.h"
#include "core/simulation/driver/SimulationController.h"

#include <array>
#include <memory>

namespace Engine {
class Node;
}

namespace Core::Simulation {

// The match's objects and components under a root node, in the order that fixes their per-frame hooks: the
// clock, then the players' and the ball's movers, then the event pipeline, then the driver. The match scene
// adds its screen around them; tests and tools use them as they are, with the substitution banners of the
// screen, which hold back a team's next substitution while they show.
struct MatchSetup : MatchContext {
    struct Options {
        int CellSize = 15;
        // The game to play when no career is loaded.
        std::shared_ptr<GameInfo> Game;
        SimulationController::StrategyFactory Strategies;
        // The scene's sound service (the scene's services make it); a match without one plays silently.
        Audio::AudioController* Audio = nullptr;
    };

    SimulationController* Driver = nullptr;
    // The end-of-match sequence, on the driver's node.
    MatchEnd* End = nullptr;

    static MatchSetup Build(Engine::Node* root, const Options& options);
};

} // namespace Core::Simulation
