#pragma once

#include "engine/Component.h"

#include <string>
#include <vector>

namespace Engine {
class Node;
}

namespace Core {
struct WorldCupGroup;
struct WorldCupPlayoffRound;
namespace Localization {
class LocalizationManager;
}
} // namespace Core

namespace Core::UI {

// A team's line in a cup group: flag, country and points.
class WorldCupGroupRow : public Engine::Component {
public:
    Engine::Node* Icon = nullptr;
    Engine::Node* CountryName = nullptr;
    Engine::Node* Points = nullptr;
};

// A cup group: its name and its teams, best first.
class WorldCupGroupObject : public Engine::Component {
public:
    Engine::Node* Name = nullptr;
    std::vector<WorldCupGroupRow*> Rows;

    void Fill(const WorldCupGroup& group, const std::string& groupName,
              const Localization::LocalizationManager& localization);
};

// A knock-out game of the cup: both flags and countries, and the score once it is played.
class WorldCupPlayoffPairObject : public Engine::Component {
public:
    Engine::Node* FirstCountryIcon = nullptr;
    Engine::Node* FirstCountryName = nullptr;
    Engine::Node* Score = nullptr;
    Engine::Node* SecondCountryIcon = nullptr;
    Engine::Node* SecondCountryName = nullptr;

    void Fill(const WorldCupPlayoffRound& game, const Localization::LocalizationManager& localization);
};

} // namespace Core::UI
