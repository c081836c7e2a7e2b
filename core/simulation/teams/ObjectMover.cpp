#include "core/simulation/teams/ObjectMover.h"

#include "core/simulation/teams/MatchPlayState.h"
#include "engine/Node.h"
#include "engine/Time.h"

#include <algorithm>

namespace Core::Simulation {

namespace {
// A duration reached within a microsecond counts as reached, so frame counts do not hang on rounding.
constexpr double ArrivalTolerance = 1e-6;
} // namespace

void ObjectMover::OnCreate() {
    playState = Find<MatchPlayState>(true);
    SetFrameDue(moving);
}

void ObjectMover::OnFrame() {
    Step(Engine::Time::DeltaTime());
}

void ObjectMover::MoveOverSeconds(Engine::Node* object, Engine::Vec2 target, float duration) {
    targetObject = object;
    startPosition = object ? object->GetWorldPosition() : Engine::Vec2{};
    targetPosition = target;
    // The glide runs on the local position, which moves with the world one while the parent stays put.
    startParent = object ? object->GetParent() : nullptr;
    startLocal = object ? object->position : Engine::Vec2{};
    targetLocal = startLocal + (targetPosition - startPosition);
    seconds = duration;
    elapsedTime = 0;
    SetMoving(true);
}

void ObjectMover::Step(double deltaSeconds) {
    if (!moving || (playState && (playState->GamePaused() || playState->IsGameFinished()))) return;
    if (elapsedTime + ArrivalTolerance < seconds) {
        float t = float(std::clamp(elapsedTime / seconds, 0.0, 1.0));
        if (targetObject)
            Place(startPosition + (targetPosition - startPosition) * t, startLocal + (targetLocal - startLocal) * t);
        elapsedTime += deltaSeconds;
        return;
    }
    if (targetObject) Place(targetPosition, targetLocal);
    SetMoving(false);
}

void ObjectMover::Place(Engine::Vec2 world, Engine::Vec2 local) {
    if (targetObject->GetParent() == startParent)
        targetObject->position = local;
    else
        targetObject->SetWorldPosition(world);
}

} // namespace Core::Simulation
