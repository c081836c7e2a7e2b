/*
 * Runs a pass as a coroutine: the passer loses the ball and possession at once, the ball glides to
 * the receiver after an optional delay, and the receiver gains possession at the end. Between
 * those points neither step has given anyone possession, and the passer's IsTransitionPossession
 * marks the gap. Cancelling cuts the wait for the ball short but still completes the handover.
 */
#include "core/simulation/PassEvent.h"

#include "core/audio/AudioController.h"
#include "core/simulation/court/Court.h"
#include "core/simulation/court/SimulationUtil.h"
#include "core/simulation/teams/AnimationUtil.h"
#include "core/simulation/teams/Ball.h"
#include "core/simulation/teams/Player.h"
#include "engine/Node.h"

namespace Core::Simulation {

PassEvent::PassEvent(Player* startPlayer, Player* targetPlayer, float delay, const MatchContext& match)
    : GameEvent(match.Status), StartPlayer(startPlayer), TargetPlayer(targetPlayer), delay(delay), court(match.Court),
      ball(match.Ball), audioController(match.Audio) {}

float PassEvent::GetPassMoveTime() const {
    // Without both cells there is no distance to measure, so the short time applies.
    if (!StartPlayer->Cell || !TargetPlayer->Cell) return ShortPassMoveTime;
    // The comparison is strict: a distance of exactly 7 takes 0.4 s, anything above it 0.5 s.
    return StartPlayer->Cell->GetDistance(*TargetPlayer->Cell) > LongPassDistance ? LongPassMoveTime
                                                                                  : ShortPassMoveTime;
}

void PassEvent::Cancel() {
    GameEvent::Cancel();
    if (ball && ball->Mover()) ball->Mover()->Stop();
}

void PassEvent::OnDroppedBeforeRun() {
    // Body never runs for a dropped pass, so no receiver will take possession; it goes back to the
    // passer.
    SimulationUtil::GiveBackPossession(*StartPlayer);
}

Engine::Task PassEvent::DoRun() {
    return Body(Self<PassEvent>());
}

// Holding self by value keeps the event alive across the delay and the glide.
Engine::Task PassEvent::Body(std::shared_ptr<PassEvent> self) {
    if (ball && court) SimulationUtil::UnConnectBallFromPlayer(*StartPlayer, *court, *ball);
    StartPlayer->SetHasPossession(false);
    StartPlayer->IsTransitionPossession = true;
    // The ball is already detached here, so the delay counts as part of the transition.
    if (delay > 0) co_await Engine::WaitSeconds{delay};
    if (audioController) audioController->PlayPass();
    // A pass cancelled during the delay skips the glide, as does one without a ball, a mover or a
    // receiver node.
    if (!IsCancelled() && ball && ball->Mover() && TargetPlayer->GetNode())
        co_await Engine::Run(
            AnimationUtil::MoveOverSeconds(ball, TargetPlayer->GetNode()->GetWorldPosition(), GetPassMoveTime()));
    // Runs for cancelled passes too; otherwise the passer would stay in transition and nobody
    // would hold possession.
    StartPlayer->IsTransitionPossession = false;
    TargetPlayer->SetHasPossession(true);
    (void)self;
}

std::string PassEvent::Describe() const {
    return GetClassName() + " #" + std::to_string(StartPlayer->GetNumber()) + "->#" +
           std::to_string(TargetPlayer->GetNumber());
}

} // namespace Core::Simulation
