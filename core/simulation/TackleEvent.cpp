/*
 * Moves the ball from its carrier to the tackling player when the queued event runs.
 * DefendStrategy::TryTackle has already cleared the carrier's possession, so nobody holds the ball
 * until DoRun gives it to the tackler, or until a drop before the run returns it.
 */
#include "core/simulation/TackleEvent.h"

#include "core/audio/AudioController.h"
#include "core/simulation/court/Court.h"
#include "core/simulation/court/SimulationUtil.h"
#include "core/simulation/teams/Ball.h"
#include "core/simulation/teams/Player.h"

namespace Core::Simulation {

TackleEvent::TackleEvent(Player* playerWithPossession, Player* tacklePlayer, const MatchContext& match)
    : GameEvent(match.Status), playerWithPossession(playerWithPossession), tacklePlayer(tacklePlayer),
      court(match.Court), ball(match.Ball), audioController(match.Audio) {}

Engine::Task TackleEvent::DoRun() {
    if (audioController) audioController->PlayTackle();
    // The carrier is released before the tackler is marked, so that at no point do both hold
    // possession.
    playerWithPossession->SetHasPossession(false);
    if (ball && court) SimulationUtil::UnConnectBallFromPlayer(*playerWithPossession, *court, *ball);
    tacklePlayer->SetHasPossession(true);
    return {};
}

void TackleEvent::OnDroppedBeforeRun() {
    SimulationUtil::GiveBackPossession(*playerWithPossession);
}

std::string TackleEvent::Describe() const {
    return GetClassName() + " #" + std::to_string(tacklePlayer->GetNumber()) + " takes from #" +
           std::to_string(playerWithPossession->GetNumber());
}

} // namespace Core::Simulation
