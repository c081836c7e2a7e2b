#pragma once

#include "core/ui/OverlayCanvas.h"

namespace Core::Simulation {
class GameStatus;
class TeamsController;
} // namespace Core::Simulation

namespace Core::UI {

class TeamInfoPanel;

// The preview and pause overlay: start before the match, continue during it, the superstars' note and the two
// teams' line-ups.
class GameStatusOverlay : public OverlayCanvas {
public:
    Engine::Node* StartGameButton = nullptr;
    Engine::Node* ContinueGameButton = nullptr;
    UI::TeamInfoPanel* TeamInfoPanel = nullptr;
    Engine::Node* SuperStarsLabel = nullptr;

    void OnCreate() override;
    void Show() override;
    void UpdateButtonsVisibility();
    // The line-up of the home team (true) or of the away team.
    void ShowTeamInfo(bool homeTeam);

private:
    Simulation::GameStatus* gameStatus = nullptr;
    Simulation::TeamsController* teamsController = nullptr;
};

} // namespace Core::UI
