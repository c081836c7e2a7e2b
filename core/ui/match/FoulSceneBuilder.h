#pragma once

namespace Engine {
class Node;
}

namespace Core::Simulation {
class InjuryButtonController;
struct MatchContext;
} // namespace Core::Simulation

namespace Core::UI {

class FoulOverlayPanel;
class FoulWhistleIcons;
class GameEndOverviewPanel;

// The referee's part of the match screen, built over the court: the whistle icons, the decision panel, the
// injury and back-court calls and the end-of-match review. The driver finds the panels and the icons itself.
struct FoulSceneNodes {
    FoulOverlayPanel* FoulOverlay = nullptr;
    GameEndOverviewPanel* GameEndOverview = nullptr;
    Simulation::InjuryButtonController* InjuryButton = nullptr;
    Engine::Node* BackCourtButton = nullptr;
    FoulWhistleIcons* Whistles = nullptr;
};

// `screen` is the scene's full-screen node; the injury control gets the match's parts, the match's back-court
// control (if any) its button.
FoulSceneNodes BuildFoulScene(Engine::Node* screen, const Simulation::MatchContext& match);

} // namespace Core::UI
