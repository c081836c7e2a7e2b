#pragma once

#include "core/simulation/teams/MoveKind.h"
#include "core/simulation/teams/ObjectMover.h"
#include "engine/Component.h"

#include <array>
#include <string>

namespace Engine {
class Node;
}

namespace Core::Simulation {

class MatchPlayState;
class Player;

// The ball; its picture spins in the direction of its flight ("MovingLeft", "MovingRight").
class Ball : public Engine::Component, public IHasMover {
public:
    static const std::array<const char*, 3> BallPictures;
    // Degrees per second of the visible spin.
    static constexpr float SpinSpeed = 540;

    // Picture element; its animator carries the spin (optional).
    Engine::Node* Sprite = nullptr;
    std::string Picture;

    void OnCreate() override;
    void OnSceneStart() override;
    void OnFrame() override;

    // Puts the ball at the player's place for the move (Player::GetBallPlace), attached to him.
    void AttachTo(Player& player, MoveKind moveKind);
    void SetLeftMoveAnimation();
    void SetRightMoveAnimation();
    void StopAnimation();
    bool IsMovingLeft() const { return movingLeft; }
    bool IsMovingRight() const { return movingRight; }

    ObjectMover* Mover() const override { return mover; }
    Engine::Node* MovedObject() const override { return GetNode(); }

private:
    void SetSpin(bool left, bool right);

    MatchPlayState* playState = nullptr;
    ObjectMover* mover = nullptr;
    bool movingLeft = false;
    bool movingRight = false;
};

} // namespace Core::Simulation
