#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {
class Node;
}

namespace Core::Simulation {

class MatchPlayState;

// Glides an object from its position to a target over a number of seconds of running play. A pause freezes
// the object where it is; the remaining time runs when play resumes.
class ObjectMover : public Engine::Component {
public:
    void OnCreate() override;
    void OnFrame() override;

    // Starts a movement of `object` (in world coordinates); a new call replaces a movement under way.
    void MoveOverSeconds(Engine::Node* object, Engine::Vec2 target, float duration);
    // Ends the movement where the object stands.
    void Stop() { SetMoving(false); }
    bool IsMoving() const { return moving; }
    // For a task to wait on (engine WaitCleared) while the mover lives.
    const bool* MovingFlag() const { return &moving; }
    Engine::Vec2 TargetPosition() const { return targetPosition; }

    // One frame of the movement; the per-frame hook calls it with the frame's duration.
    void Step(double deltaSeconds);

private:
    void Place(Engine::Vec2 world, Engine::Vec2 local);
    // A mover at rest has nothing to do in a frame.
    void SetMoving(bool value) {
        moving = value;
        SetFrameDue(value);
    }

    MatchPlayState* playState = nullptr;
    Engine::Node* targetObject = nullptr;
    Engine::Node* startParent = nullptr;
    Engine::Vec2 startLocal;
    Engine::Vec2 targetLocal;
    Engine::Vec2 startPosition;
    Engine::Vec2 targetPosition;
    double seconds = 0;
    double elapsedTime = 0;
    bool moving = false;
};

// Implemented by the player and the ball.
class IHasMover {
public:
    virtual ~IHasMover() = default;
    virtual ObjectMover* Mover() const = 0;
    virtual Engine::Node* MovedObject() const = 0;
};

} // namespace Core::Simulation
