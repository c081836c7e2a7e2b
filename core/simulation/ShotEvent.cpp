/*
 * Plays out a shot whose result was fixed at construction. The shooter gives up the ball, it flies
 * to the basket, and then the path splits: a basket goes to the scoring flow, while a miss sends
 * the ball on to the rebound player, who takes possession. A missed free throw is also reported to
 * the flow. The score itself is not changed here, and absent parts such as ball, court or audio
 * only skip their own steps.
 */
#include "core/simulation/ShotEvent.h"

#include "core/audio/AudioController.h"
#include "core/simulation/ScoringFlow.h"
#include "core/simulation/court/Court.h"
#include "core/simulation/court/SimulationUtil.h"
#include "core/simulation/teams/AnimationUtil.h"
#include "core/simulation/teams/Ball.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "engine/Node.h"

namespace Core::Simulation {

ShotEvent::ShotEvent(Simulation::Player* player, ShotKind kind, Simulation::Player* reboundPlayer, bool isScored,
                     const MatchContext& match)
    : GameEvent(match.Status), Player(player), ReboundPlayer(reboundPlayer), Kind(kind), IsScored(isScored),
      court(match.Court), ball(match.Ball), teamsController(match.Teams), simulationController(match.Scoring),
      audioController(match.Audio) {}

void ShotEvent::Cancel() {
    // Marking the event cancelled before stopping the ball matters: Body tests IsCancelled right
    // after the flight to choose between basket and rebound.
    GameEvent::Cancel();
    if (ball && ball->Mover()) ball->Mover()->Stop();
}

void ShotEvent::OnDroppedBeforeRun() {
    // A dropped shot has no rebound, so the shooter gets possession back.
    SimulationUtil::GiveBackPossession(*Player);
}

Engine::Task ShotEvent::DoRun() {
    return Body(Self<ShotEvent>());
}

// self keeps the event alive during both flights and while the scoring flow is handed this.
Engine::Task ShotEvent::Body(std::shared_ptr<ShotEvent> self) {
    Player->SetHasPossession(false);
    Player->IsTransitionPossession = true;
    if (ball && court) SimulationUtil::UnConnectBallFromPlayer(*Player, *court, *ball);

    // The target is looked up through the shooter's opponent. If the teams, the opponent or a
    // built court is missing, basket stays null and the first flight is skipped, but the outcome
    // below still applies.
    Team* opponent = teamsController ? teamsController->GetOpponentTeam(Player) : nullptr;
    CourtCell* basket =
        opponent && court && court->IsBuilt() ? court->Info().GetShotTargetPosition(*opponent) : nullptr;
    if (basket && ball) {
        if (Player->Cell) SimulationUtil::AnimateBall(*Player->Cell, *basket, *ball);
        if (!IsCancelled() && ball->Mover() && basket->View)
            co_await Engine::Run(AnimationUtil::MoveOverSeconds(ball, basket->View->GetWorldPosition(), ShotTime));
    }
    // Cleared before the outcome is handled, so the scoring flow never sees the shooter still in
    // transition.
    Player->IsTransitionPossession = false;

    // A shot meant to score but cancelled in flight fails this test and falls through to the
    // rebound, so no basket is reported.
    if (IsScored && !IsCancelled()) {
        if (ball) ball->StopAnimation();
        if (audioController) audioController->PlayScore();
        if (simulationController) simulationController->OnScore(Player->Team, Kind, this);
        // Ends without giving the rebound player possession; what follows a basket is left to the
        // scoring flow.
        co_return;
    }
    // A shot cancelled in flight ends at once: the rebound player takes the ball where it stopped, and a
    // cancelled free throw is no miss.
    if (!IsCancelled()) {
        if (audioController) audioController->PlayMiss();
        if (ball && ball->Mover() && ReboundPlayer->GetNode())
            co_await Engine::Run(
                AnimationUtil::MoveOverSeconds(ball, ReboundPlayer->GetNode()->GetWorldPosition(), ShotTime));
    }
    // Set for misses and cancelled shots alike, and before the free-throw report, so the flow
    // finds possession already settled.
    ReboundPlayer->SetHasPossession(true);
    if (Kind == ShotKind::FreeThrow && !IsCancelled() && simulationController)
        simulationController->OnFreeThrowMiss(Player->Team, this);
    (void)self;
}

std::string ShotEvent::Describe() const {
    // Indexed by the numeric value of ShotKind, so the names must keep the enum's order and a new
    // kind needs an entry.
    static const char* kinds[] = {"TwoPoints", "ThreePoints", "FreeThrow"};
    return GetClassName() + " #" + std::to_string(Player->GetNumber()) + " " + kinds[int(Kind)] +
           (IsScored ? " scored" : " missed, rebound #" + std::to_string(ReboundPlayer->GetNumber()));
}

} // namespace Core::Simulation
