#include "core/simulation/teams/AnimationUtil.h"

#include "core/simulation/teams/ObjectMover.h"

namespace Core::Simulation::AnimationUtil {

Engine::Task MoveOverSeconds(IHasMover* movable, Engine::Vec2 endPosition, float seconds) {
    ObjectMover* mover = movable->Mover();
    mover->MoveOverSeconds(movable->MovedObject(), endPosition, seconds);
    // The wait is checked once a frame, as a loop over NextFrame would be, without resuming the task each time.
    co_await Engine::WaitCleared{mover->MovingFlag()};
}

} // namespace Core::Simulation::AnimationUtil
