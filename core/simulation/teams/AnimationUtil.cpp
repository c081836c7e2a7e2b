#include "core/simulation/teams/AnimationUtil.h"

#include "core/simulation/teams/ObjectMover.h"

namespace Core::Simulation::AnimationUtil {

Engine::Task MoveOverSeconds(IHasMover* movable, Engine::Vec2 endPosition, float seconds) {
    ObjectMover* mover = movable->Mover();
    mover->MoveOverSeconds(movable->MovedObject(), endPosition, seconds);
    while (mover->IsMoving())
        co_await Engine::NextFrame{};
}

} // namespace Core::Simulation::AnimationUtil
