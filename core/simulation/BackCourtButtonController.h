#pragma once

#include "engine/Component.h"

namespace Core::Simulation {

class Player;

// Offers the referee a back-court call after a pass back over the centre line. Until the call is part of the
// match, an offer is dropped.
class BackCourtButtonController : public Engine::Component {
public:
    virtual void Show(Player* sourcePlayer);
};

} // namespace Core::Simulation
