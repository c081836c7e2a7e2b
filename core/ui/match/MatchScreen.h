#pragma once

namespace Engine {
class Node;
}

namespace Core::Simulation {
class SimulationController;
}

namespace Core::UI {

// The match screen's line-ups and people: the team controls of the preview and pause overlay, the team panel
// with a row per player, and the dialog on a player or coach of a foul situation. Built over the match scene
// under `root`, after the driver's overlays and the decision panel exist.
void BuildMatchScreen(Engine::Node* root, Simulation::SimulationController* driver);

} // namespace Core::UI
