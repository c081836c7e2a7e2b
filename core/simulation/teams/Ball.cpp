/*
 * Gives the ball a random picture, attaches it to players and spins its sprite. The spin direction
 * lives in two flags, which also decide whether the component needs frame calls. Every spin change
 * goes through one setter, so flags, frame calls and animator stay in step.
 */
#include "core/simulation/teams/Ball.h"

#include "core/simulation/teams/MatchPlayState.h"
#include "core/simulation/teams/Player.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"

namespace Core::Simulation {

const std::array<const char*, 3> Ball::BallPictures = {"Sprites/Basketball/Balls/1", "Sprites/Basketball/Balls/2",
                                                       "Sprites/Basketball/Balls/3"};

void Ball::OnCreate() {
    playState = Find<MatchPlayState>(true);
    if (!mover && GetNode()) mover = GetNode()->GetComponent<ObjectMover>();
    // Its frame only stops a spin at the final buzzer.
    SetFrameDue(movingLeft || movingRight);
}

void Ball::OnSceneStart() {
    Picture = BallPictures[Engine::Random::Range(0, int(BallPictures.size()))];
    if (Sprite) {
        Sprite->AddImage().sprite = Engine::Resources::LoadSprite(Picture);
        Sprite->AddAnimator().BindSpinSpeed("SpinSpeed");
    }
}

// Stopping clears both flags and the frame request, so this acts once per spin. Without a play
// state the spin runs until someone stops it.
void Ball::OnFrame() {
    if (playState && playState->IsGameFinished() && (movingLeft || movingRight)) StopAnimation();
}

void Ball::AttachTo(Player& player, MoveKind moveKind) {
    Engine::Node* place = player.GetBallPlace(moveKind);
    Engine::Node* node = GetNode();
    // With either node absent the ball keeps its current parent and position.
    if (!node || !place) return;
    node->SetParent(place);
    node->anchorMin = node->anchorMax = {0.5f, 0.5f};
    node->position = {0, 0};
}

void Ball::SetLeftMoveAnimation() {
    SetSpin(true, false);
}

void Ball::SetRightMoveAnimation() {
    SetSpin(false, true);
}

void Ball::StopAnimation() {
    SetSpin(false, false);
}

void Ball::SetSpin(bool left, bool right) {
    movingLeft = left;
    movingRight = right;
    SetFrameDue(left || right);
    // The sprite is optional, so the flags are set before this exit and the direction queries work
    // without a picture.
    if (!Sprite) return;
    Engine::Animator& animator = Sprite->AddAnimator();
    animator.SetBool("MovingLeft", left);
    animator.SetBool("MovingRight", right);
    // The sign gives the direction: -540 for left, 540 for right, 0 when stopped.
    animator.SetFloat("SpinSpeed", left ? -SpinSpeed : right ? SpinSpeed : 0);
}

} // namespace Core::Simulation
