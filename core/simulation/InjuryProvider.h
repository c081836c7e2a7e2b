#pragma once

#include "core/simulation/teams/InjuryKind.h"
#include "engine/Component.h"

namespace Core::Simulation {

class Player;

// Decides whether a free player gets hurt in this step. Until injuries are part of the match, nobody is.
class InjuryProvider : public Engine::Component {
public:
    virtual InjuryKind ProvideInjury(Player* player);
};

} // namespace Core::Simulation
