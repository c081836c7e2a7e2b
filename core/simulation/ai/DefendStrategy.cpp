/*
 * Plays one step of a player without the ball by trying defensive actions in order until one
 * succeeds. Returning to his rectangle comes first, then fights, fouls and the tackle, and only
 * then positioning: covering an opponent, making room for a team-mate, moving up or falling back.
 * Successful actions queue an event or a move. The carrier is looked up afresh by each method that
 * needs him, and may be null while nobody holds the ball.
 */
#include "core/simulation/ai/DefendStrategy.h"

#include "core/simulation/TackleEvent.h"
#include "core/simulation/court/Court.h"
#include "core/simulation/fouls/FoulEventBase.h"
#include "core/simulation/fouls/FoulEventProvider.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/util/Percent.h"
#include "core/util/Utils.h"
#include "engine/PoolAllocator.h"

#include <cstdlib>

namespace Core::Simulation {

namespace {
constexpr double AdjacentDistance = 2;
constexpr double PersonalFoulReach = 2;
constexpr double ShootingFoulReach = 10;
constexpr double CoverReach = 10;
constexpr int MoveForwardChance = 50;
constexpr int CentreColumn = 15;
} // namespace

DefendStrategy::DefendStrategy(Player* player, Player* playerToCover, StepKind stepKind, CourtRect rect,
                               CourtRect defendRect, const MatchContext& context)
    : PlayerStrategyBase(player, stepKind, rect, context), assignedPlayerToCover(playerToCover),
      defendRect(defendRect) {}

void DefendStrategy::MakePlayStep() {
    if (IsHardInjured(*myPlayer)) return;
    if (TryInjury()) return;
    // The injury attempt comes before this test, so a player can also be hurt while his own team
    // has the ball. Everything below is for defending only.
    if (OwnTeam()->HasPossession()) return;
    if (TryBackToRect(defendRect)) return;
    if (TryFight()) return;
    if (TryTechnicalFoul()) return;
    if (TryShootingFoul()) return;
    if (TryTackle()) return;
    if (TryPersonalFoul()) return;
    if (TryCoverPlayer()) return;
    if (TryMoveAwayFromCloseTeamMate(CellTest::BackwardOrLevel)) return;
    if (TryMoveForward()) return;
    // The last resort; its result is not needed, as nothing follows it.
    GetBack(false, defendRect);
}

Player* DefendStrategy::GetCarrier() const {
    return OpponentTeam()->GetPlayerWithBall();
}

bool DefendStrategy::IsAdjacent(const Player& player) const {
    // The limit is exclusive: a distance of exactly 2 is not adjacent, though TryPersonalFoul
    // still accepts it.
    return player.Cell && player.Cell->GetDistance(*myPlayer->Cell) < AdjacentDistance;
}

bool DefendStrategy::TryFight() {
    if (!context.Fouls) return false;
    PlayerList opponents;
    for (Player* opponent : OpponentTeam()->Players)
        if (IsAdjacent(*opponent)) opponents.PushBack(opponent);
    if (opponents.Empty()) return false;
    Player* opponent = Util::Utils::TakeRandom(opponents);
    std::shared_ptr<FoulEventBase> foul = context.Fouls->GenerateFightEvent(myPlayer, opponent);
    if (!foul) return false;
    Queue(std::move(foul));
    return true;
}

bool DefendStrategy::TryTechnicalFoul() {
    if (!context.Fouls) return false;
    std::shared_ptr<FoulEventBase> foul = context.Fouls->GenerateTechnicalFoul(myPlayer);
    if (!foul) return false;
    Queue(std::move(foul));
    return true;
}

bool DefendStrategy::TryShootingFoul() {
    if (!context.Fouls) return false;
    Player* carrier = GetCarrier();
    if (!carrier || !IsAdjacent(*carrier)) return false;
    // The basket he defends is the one his own team is the opponent for.
    const CourtCell* ownBasket = context.Court->Info().GetShotTargetPosition(*OwnTeam());
    if (myPlayer->Cell->GetDistance(*ownBasket) >= ShootingFoulReach) return false;
    std::shared_ptr<FoulEventBase> foul = context.Fouls->GenerateShootingFoul(myPlayer, carrier);
    if (!foul) return false;
    Queue(std::move(foul));
    return true;
}

bool DefendStrategy::TryTackle() {
    Player* carrier = GetCarrier();
    if (!carrier || !IsAdjacent(*carrier)) return false;
    // A steal only from a cell strictly ahead of the carrier in the defender's own attack direction.
    if (Ahead(carrier->Cell->X) >= 0) return false;
    if (!GetTackleSuccess()) return false;
    // Possession is cleared when the tackle is queued, not when it runs, so the carrier cannot act
    // in between. TackleEvent::OnDroppedBeforeRun covers the case where the event never runs.
    carrier->SetHasPossession(false);
    Queue(Engine::MakePooled<TackleEvent>(carrier, myPlayer, context));
    return true;
}

// Only forwards and defenders can win the ball, each with their own percentage; any other role
// fails without a draw.
bool DefendStrategy::GetTackleSuccess() const {
    const TeamInfo& info = myPlayer->Team->Info;
    switch (myPlayer->Role) {
    case PlayerRole::Forward:
        return info.ForwardTackleSuccess.TakeChance();
    case PlayerRole::Defender:
        return info.DefenderTackleSuccess.TakeChance();
    default:
        return false;
    }
}

bool DefendStrategy::TryPersonalFoul() {
    if (!context.Fouls) return false;
    for (Player* opponent : OpponentTeam()->Players) {
        if (opponent->Injury != InjuryKind::None || !opponent->Cell ||
            opponent->Cell->GetDistance(*myPlayer->Cell) > PersonalFoulReach)
            continue;
        std::shared_ptr<FoulEventBase> foul = context.Fouls->GeneratePersonalDefensiveFoul(myPlayer, opponent);
        // Only the first uninjured opponent in reach, in list order, is put to the provider. If it
        // returns no foul the attempt is over and the others are not asked.
        if (!foul) return false;
        Queue(std::move(foul));
        return true;
    }
    return false;
}

// Prefers a free carrier inside the defended rectangle, then the assigned opponent, then anyone
// suitable. The first case that applies settles the result: if no cell is found for it, the later
// ones are not tried.
bool DefendStrategy::TryCoverPlayer() {
    Player* carrier = GetCarrier();
    if (carrier && defendRect.IsAcceptable(*carrier->Cell) && IsFree(*carrier)) return TryCover(carrier, true, true);
    if (assignedPlayerToCover && assignedPlayerToCover->Cell && defendRect.IsAcceptable(*assignedPlayerToCover->Cell))
        return TryCover(assignedPlayerToCover, false, false);
    return TryCoverAnyPlayer(true);
}

// Moves to the acceptable free cell nearest to the covered player, never onto his own cell.
// Against the carrier a won fast move draw widens the search to two cells: with him three columns
// away in the same row, a plain step ends two columns off and a fast one next to him.
bool DefendStrategy::TryCover(Player* playerToCover, bool playerWithBall, bool force) {
    bool fastMove = myPlayer->Team->Info.DefenderFastMoveSuccess.TakeChance();
    const CourtCell* covered = playerToCover->Cell;
    CellList candidates;
    auto consider = [&](CourtCell* cell) {
        if (!cell->HasPlayer() && !cell->Busy && defendRect.IsAcceptable(*cell) && cell != covered)
            candidates.PushBack(cell);
    };
    for (CourtCell* cell : Neighbours(*myPlayer->Cell)) {
        if (!(playerWithBall && fastMove)) {
            consider(cell);
            // In a fast move only the final cell is tested, not the one in between.
            continue;
        }
        // Two cells in one step: a cell reached from two neighbours is a candidate twice.
        for (CourtCell* further : Neighbours(*cell))
            consider(further);
    }
    // Cells at equal distance keep the order in which they were found. Only the front one is used,
    // so a cell listed twice does no harm.
    candidates.StableSortBy([covered](const CourtCell* cell) { return cell->GetDistance(*covered); });
    if (candidates.Empty()) return false;
    CourtCell* target = candidates.Front();
    // Covering the free carrier is forced and may break the formation; covering anyone else may
    // not.
    if (!force && !KeepFormationDuringCover(*target)) return false;
    QueueMove(target);
    return true;
}

bool DefendStrategy::KeepFormationDuringCover(const CourtCell& targetCell) const {
    int ahead = Ahead(targetCell.X);
    // A sideways step stays in the same column and so cannot upset the formation.
    if (ahead == 0) return true;
    return ahead > 0 ? CanMoveForward(targetCell) : CanMoveBack(targetCell);
}

bool DefendStrategy::TryCoverAnyPlayer(bool checkRect) {
    PlayerList opponents;
    for (Player* opponent : OpponentTeam()->Players)
        if (opponent->Cell && opponent->Cell->GetDistance(*myPlayer->Cell) < CoverReach &&
            (!checkRect || defendRect.IsAcceptable(*opponent->Cell)))
            opponents.PushBack(opponent);
    if (opponents.Empty()) return false;
    // The choice goes by original rows, not by present distance: a defender from row 6 takes an
    // opponent from row 4 before one from row 9, since 2 is less than 3.
    opponents.StableSortBy(
        [this](const Player* opponent) { return std::abs(GetOriginalPositionY(*opponent) - OriginalPositionY); });
    return TryCover(opponents.Front(), false, false);
}

bool DefendStrategy::TryMoveForward() {
    // The chance is drawn only when the carrier is far enough away, so a step without a carrier
    // uses no draw.
    if (!PossessionOnOtherSide() || !Percent::TakeChance(MoveForwardChance)) return false;
    CourtCell* cell = GetForwardCellToMove(false, true, defendRect);
    if (!cell) return false;
    QueueMove(cell);
    return true;
}

bool DefendStrategy::PossessionOnOtherSide() const {
    const Player* carrier = GetCarrier();
    if (!carrier || !carrier->Cell) return false;
    // Seen from the left: the carrier is beyond the first column of the far half.
    return LeftFrameColumn(carrier->Cell->X) > CentreColumn;
}

} // namespace Core::Simulation
