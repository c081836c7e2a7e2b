#pragma once

#include "core/competitions/PlayerNameRegistry.h"
#include "engine/Component.h"

#include <set>
#include <string>

namespace Core::Simulation {

// The player names and avatar kinds given out in the current match, so that nobody appears twice. Nothing of
// it is saved.
class UsedPlayersData : public Engine::Component, public PlayerNameRegistry {
public:
    std::set<std::string> UsedPlayerNames;
    std::set<std::string> UsedPlayerTypes;

    void UseName(const std::string& name) override { UsedPlayerNames.insert(name); }
    bool IsNameUsed(const std::string& name) const override { return UsedPlayerNames.count(name) > 0; }
    void UseType(const std::string& type) { UsedPlayerTypes.insert(type); }
    bool IsTypeUsed(const std::string& type) const { return UsedPlayerTypes.count(type) > 0; }
};

} // namespace Core::Simulation
