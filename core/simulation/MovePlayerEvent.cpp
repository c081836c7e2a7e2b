/*
 * Runs one player's move to a target cell as a coroutine: it reserves the cell, brings the ball
 * along if he had it when the event was created, glides him over and then registers him on the
 * cell. Cancelling shortens the glide but not the bookkeeping, so the player still ends up on the
 * target. A move dropped before it runs only frees the reservation.
 */
#include "core/simulation/MovePlayerEvent.h"

#include "core/audio/AudioController.h"
#include "core/simulation/court/CourtCell.h"
#include "core/simulation/court/SimulationUtil.h"
#include "core/simulation/teams/AnimationUtil.h"
#include "core/simulation/teams/Ball.h"
#include "core/simulation/teams/Player.h"
#include "engine/Node.h"

namespace Core::Simulation {

namespace {
// A cell without a view yields a default Vec2, so callers need no null check.
Engine::Vec2 ScreenPosition(const CourtCell& cell) {
    return cell.View ? cell.View->GetWorldPosition() : Engine::Vec2{};
}

std::string CellText(const CourtCell* cell) {
    return cell ? "(" + std::to_string(cell->X) + "," + std::to_string(cell->Y) + ")" : "(none)";
}
} // namespace

MovePlayerEvent::MovePlayerEvent(Simulation::Player* player, CourtCell* targetCell, const MatchContext& match)
    : GameEvent(match.Status), Player(player), TargetCell(targetCell), HasPossession(player->HasPossession()),
      ball(match.Ball), audioController(match.Audio) {}

void MovePlayerEvent::Cancel() {
    // The event is marked cancelled before the mover stops, so Body already sees the cancellation
    // when it goes on.
    GameEvent::Cancel();
    if (ObjectMover* mover = Player->Mover()) mover->Stop();
}

void MovePlayerEvent::OnDroppedBeforeRun() {
    TargetCell->Busy = false;
}

Engine::Task MovePlayerEvent::DoRun() {
    return Body(Self<MovePlayerEvent>());
}

// The coroutine holds self by value, which keeps the event alive while it is suspended.
Engine::Task MovePlayerEvent::Body(std::shared_ptr<MovePlayerEvent> self) {
    // A move onto the cell he already stands on waits for the next frame first.
    if (Player->Cell == TargetCell) co_await Engine::NextFrame{};
    TargetCell->Busy = true;
    // Both ball calls read the cell he starts from, so a player not yet on the court moves without
    // them.
    if (HasPossession && ball && Player->Cell) {
        SimulationUtil::ConnectBallToPlayer(*Player, *ball, SimulationUtil::GetMoveKind(*Player->Cell, *TargetCell));
        SimulationUtil::AnimateBall(*Player->Cell, *TargetCell, *ball);
    }
    if (audioController) audioController->PlayMove();
    // A move cancelled before its glide began arrives at once.
    if (!IsCancelled() && Player->Mover())
        co_await Engine::Run(AnimationUtil::MoveOverSeconds(Player, ScreenPosition(*TargetCell), GetMoveTime()));
    // Cancelled moves come through here too. He leaves his old cell before the new one takes him,
    // and the reservation ends only once he is registered there.
    SimulationUtil::UnConnectPlayerFromCell(*Player);
    TargetCell->SetPlayer(Player);
    TargetCell->Busy = false;
    (void)self;
}

std::string MovePlayerEvent::Describe() const {
    return GetClassName() + " #" + std::to_string(Player->GetNumber()) + " " + CellText(Player->Cell) + "->" +
           CellText(TargetCell) + (HasPossession ? " with ball" : "");
}

} // namespace Core::Simulation
