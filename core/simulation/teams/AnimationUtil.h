#pragma once

#include "engine/Math.h"
#include "engine/Task.h"

namespace Core::Simulation {

class IHasMover;

namespace AnimationUtil {
// Glides the object to `endPosition` over `seconds` of running play and ends when it arrives or its mover is
// stopped.
Engine::Task MoveOverSeconds(IHasMover* movable, Engine::Vec2 endPosition, float seconds);
} // namespace AnimationUtil

} // namespace Core::Simulation
