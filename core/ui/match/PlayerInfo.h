#pragma once

#include "core/simulation/teams/PlayerRole.h"
#include "core/ui/Palette.h"
#include "engine/Component.h"

#include <string>

namespace Engine {
class Node;
}

namespace Core {
namespace Localization {
class LocalizationManager;
}
namespace Simulation {
class Player;
}
} // namespace Core

namespace Core::UI {

// One player's row of a team's line-up: avatar, number and name, position and the superstar's star.
class PlayerInfo : public Engine::Component {
public:
    static constexpr const char* NumberColor = Palette::Markup::PlayerNumber;

    Engine::Node* Icon = nullptr;
    Engine::Node* PlayerName = nullptr;
    Engine::Node* Position = nullptr;
    Engine::Node* SuperStarIcon = nullptr;

    void Set(const Simulation::Player& player, const Localization::LocalizationManager& localization);
    // "FW_LABEL" or "DF_LABEL"; throws std::out_of_range ("role") for a player without either role.
    static std::string GetPositionText(Simulation::PlayerRole role,
                                       const Localization::LocalizationManager& localization);
};

} // namespace Core::UI
