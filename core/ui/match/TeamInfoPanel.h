#pragma once

#include "core/ui/OverlayCanvas.h"

#include <functional>
#include <vector>

namespace Core {
namespace Localization {
class LocalizationManager;
}
namespace Simulation {
class Player;
class Team;
} // namespace Simulation
} // namespace Core

namespace Core::UI {

class PlayerInfo;

// A team's line-up: its forwards and its defenders, one row each, in the team's order.
class TeamInfoPanel : public OverlayCanvas {
public:
    std::function<PlayerInfo*(Engine::Node* parent)> PlayerRowTemplate;
    Engine::Node* Forwards = nullptr;
    Engine::Node* Defenders = nullptr;
    // The team's name in its colour (optional).
    Engine::Node* Title = nullptr;

    void OnCreate() override;

    void Set(const Simulation::Team& team);
    void GenerateRowPlayers(const std::vector<const Simulation::Player*>& players, Engine::Node* container);
    PlayerInfo* GeneratePlayer(const Simulation::Player& player, Engine::Node* container);
    const std::vector<PlayerInfo*>& Rows() const { return generatedPlayers; }

private:
    Localization::LocalizationManager* localizationManager = nullptr;
    std::vector<PlayerInfo*> generatedPlayers;
};

} // namespace Core::UI
