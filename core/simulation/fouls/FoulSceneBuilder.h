#pragma once

namespace Engine {
class Node;
}

namespace Core::Simulation {

class BackCourtButtonController;
class FoulOverlayPanel;
class GameEndOverviewPanel;
class InjuryButtonController;

// The referee's part of the match screen, built over the court: the decision panel, the injury and back-court
// calls and the end-of-match review. The driver finds the panels itself.
struct FoulSceneNodes {
    FoulOverlayPanel* FoulOverlay = nullptr;
    GameEndOverviewPanel* GameEndOverview = nullptr;
    InjuryButtonController* InjuryButton = nullptr;
    Engine::Node* BackCourtButton = nullptr;
};

// `screen` is the scene's full-screen node; the back-court control of the match, if any, gets its button.
FoulSceneNodes BuildFoulScene(Engine::Node* screen, BackCourtButtonController* backCourt);

} // namespace Core::Simulation
