#pragma once

namespace Engine {
class Node;
}

namespace Core::Simulation {
class SimulationController;
}

namespace Core::UI {

// The parts of the preview and pause overlay that the match screen adds its team controls to.
struct StatusOverlayParts {
    Engine::Node* Root = nullptr;
    Engine::Node* Panel = nullptr;
    Engine::Node* HomeTitle = nullptr;
    Engine::Node* AwayTitle = nullptr;
    Engine::Node* SuperStars = nullptr;
};

// The match screen's line-ups and people: the team controls of the preview and pause overlay, the team panel
// with a row per player, and the dialog on a player or coach of a foul situation. Built over the match scene
// under `root`, after the driver's overlays and the decision panel exist; without the overlay's parts, only the
// panel and the dialog.
void BuildMatchScreen(Engine::Node* root, Simulation::SimulationController* driver,
                      const StatusOverlayParts& statusOverlay = {});

} // namespace Core::UI
