#pragma once

#include "core/simulation/fouls/model/FoulAreaZone.h"
#include "core/simulation/fouls/model/FoulKind.h"

namespace Engine {
class Node;
}

namespace Core::Simulation {

class CourtCell;

// The whistle icons of a match, made by the match screen: one at a situation's cell, tapped to open the
// decision panel, removed when the wait for the tap is over.
class FoulWhistleTemplate {
public:
    // The icon shown at the cell for the wait's seconds, or null without the cell on screen.
    virtual Engine::Node* Spawn(CourtCell* cell, FoulKind foulKind, FoulAreaZone foulAreaZone, float seconds) = 0;
    virtual void Remove(Engine::Node* icon) = 0;

protected:
    ~FoulWhistleTemplate() = default;
};

} // namespace Core::Simulation
