#pragma once

#include "core/ui/ConfirmationDialog.h"

namespace Core {
namespace Localization {
class LocalizationManager;
}
namespace Simulation {
class Coach;
class GameStatus;
class Player;
} // namespace Simulation
} // namespace Core

namespace Core::UI {

// Who is who in a foul situation: a player with his fouls in this match and his star, or a team's coach. The
// information controls of the decision panel's lists open it.
class PlayerInfoDialog : public ConfirmationDialog {
public:
    Engine::Node* PlayerName = nullptr;
    Engine::Node* FoulsLabel = nullptr;
    Engine::Node* SuperStarLabel = nullptr;
    Engine::Node* Icon = nullptr;

    void OnCreate() override;
    void Set(const Simulation::Player& player);
    void Set(const Simulation::Coach& coach);

private:
    Localization::LocalizationManager* localizationManager = nullptr;
    Simulation::GameStatus* gameStatus = nullptr;
};

} // namespace Core::UI
