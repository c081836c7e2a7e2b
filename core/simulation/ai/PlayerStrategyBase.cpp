/*
 * Works out a single player's step on the court grid: the movement helpers gather the cells around
 * him, drop the occupied or reserved ones, rank the rest and either queue a move to the winner or
 * hand the cell back to the caller. Columns are compared through Ahead, and neighbours are listed
 * from behind to ahead, so the same code serves both attacking directions. The rankings use stable
 * sorts, so cells that tie keep the order of that list. The helpers read the player's cell without
 * testing it, so he must stand on the court when they run.
 */
#include "core/simulation/ai/PlayerStrategyBase.h"

#include "core/simulation/GameEventProcessor.h"
#include "core/simulation/MovePlayerEvent.h"
#include "core/simulation/court/Court.h"
#include "core/simulation/fouls/InjuryProvider.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/util/Percent.h"
#include "engine/PoolAllocator.h"

#include <algorithm>
#include <cstdlib>

namespace Core::Simulation {

namespace {
constexpr int StayChance = 40;
constexpr std::size_t BestCandidates = 3;
constexpr std::size_t DefenderCount = 3;
constexpr std::size_t ForwardCount = 2;
// Near the basket a player heads for its row rather than his own.
constexpr int BasketRowReach = 5;
} // namespace

// The row is taken from the player's cell at this moment, or is 0 when he has none, so he should
// be placed before his strategy is made. GetBack and GetForwardCellToMove later steer him to this
// row.
PlayerStrategyBase::PlayerStrategyBase(Player* player, StepKind stepKind, CourtRect rect, const MatchContext& context)
    : OriginalPositionY(player->Cell ? player->Cell->Y : 0), myPlayer(player), stepKind(stepKind), myRect(rect),
      context(context) {}

// From column 10, column 13 gives 3 for a team placed Left and -3 for a team placed Right.
int PlayerStrategyBase::Ahead(TeamPlacement placement, int from, int x) {
    return placement == TeamPlacement::Left ? x - from : from - x;
}

int PlayerStrategyBase::Ahead(int x) const {
    return Ahead(Placement(), myPlayer->Cell->X, x);
}

TeamPlacement PlayerStrategyBase::Placement() const {
    return myPlayer->Team ? myPlayer->Team->Placement : TeamPlacement::Left;
}

Team* PlayerStrategyBase::OwnTeam() const {
    return myPlayer->Team;
}

Team* PlayerStrategyBase::OpponentTeam() const {
    return context.Teams->GetOpponentTeam(myPlayer->Team);
}

std::span<Player* const> PlayerStrategyBase::GetDefenders(const Team& team) {
    return std::span<Player* const>(team.Players).first(std::min(DefenderCount, team.Players.size()));
}

// A team of four yields one forward, and a team of three or fewer none. Players after the fifth
// belong to neither group.
std::span<Player* const> PlayerStrategyBase::GetForwards(const Team& team) {
    std::span<Player* const> all(team.Players);
    if (all.size() <= DefenderCount) return {};
    return all.subspan(DefenderCount, std::min(ForwardCount, all.size() - DefenderCount));
}

int PlayerStrategyBase::GetOriginalPositionY(const Player& player) {
    if (const auto* strategy = dynamic_cast<const PlayerStrategyBase*>(player.Strategy.get()))
        return strategy->OriginalPositionY;
    return player.Cell ? player.Cell->Y : 0;
}

CellList PlayerStrategyBase::Neighbours(const CourtCell& cell) const {
    // The court lists them column by column from the left, each column from the bottom.
    CellList cells;
    for (CourtCell* neighbour : context.Court->GetNeighbourCells(cell))
        cells.PushBack(neighbour);
    // Sorting by column alone, and stably, keeps the order of rows within a column, so a tie
    // between rows is decided alike for both placements.
    if (Placement() == TeamPlacement::Right) cells.StableSortBy([](const CourtCell* c) { return -c->X; });
    return cells;
}

int PlayerStrategyBase::LeftFrameColumn(int x) const {
    return Placement() == TeamPlacement::Left ? x : Court::Width - 1 - x;
}

// Averaging in the Left frame makes the integer division round towards the team's own side for
// both placements. Columns 5 to 14 give 19 / 2 = 9. The mirrored area 15 to 24 becomes 14 and 5,
// gives 9 again and is mirrored back to 20, where a plain average would give 19.
const CourtCell* PlayerStrategyBase::MiddleCell(const CourtRect& rect) const {
    int middle = (LeftFrameColumn(rect.XMin) + LeftFrameColumn(rect.XMax)) / 2;
    return context.Court->GetCell(LeftFrameColumn(middle), (rect.YMin + rect.YMax) / 2);
}

void PlayerStrategyBase::Queue(std::shared_ptr<GameEvent> event) const {
    context.Processor->ProcessEvent(std::move(event));
}

void PlayerStrategyBase::QueueMove(CourtCell* target) const {
    // Reserved at once, also when the move has to wait for play to resume: nobody else may choose the cell.
    target->Busy = true;
    Queue(Engine::MakePooled<MovePlayerEvent>(myPlayer, target, context));
}

bool PlayerStrategyBase::IsHardInjured(const Player& player) const {
    return player.Injury == InjuryKind::Hard;
}

CourtCell* PlayerStrategyBase::GetShotTargetPosition() const {
    return context.Court->Info().GetShotTargetPosition(*OpponentTeam());
}

// Only an uninjured player with nothing ahead of him can be hurt here, and without an injury
// provider nobody is. A new injury returns true and so uses up the step, though no event is
// queued.
bool PlayerStrategyBase::TryInjury() {
    if (!IsFree(*myPlayer)) return false;
    if (myPlayer->Injury != InjuryKind::None) return false;
    InjuryKind injury = context.Injuries ? context.Injuries->ProvideInjury(myPlayer) : InjuryKind::None;
    if (injury == InjuryKind::None) return false;
    myPlayer->Injury = injury;
    return true;
}

int PlayerStrategyBase::GetNeighbourPlayersCount(const CourtCell& cell) const {
    int count = 0;
    for (const CourtCell* neighbour : context.Court->GetNeighbourCells(cell))
        count += neighbour->HasPlayer() ? 1 : 0;
    return count;
}

bool PlayerStrategyBase::IsFree(const Player& player) const {
    return IsFree(*player.Cell, player);
}

// Ahead is measured from the player's column, not from that of `cell`. For a player at column 10
// placed Left and a cell at 11, neighbours at 11 and 12 can block, while one at 10 cannot.
bool PlayerStrategyBase::IsFree(const CourtCell& cell, const Player& player) const {
    TeamPlacement placement = player.Team ? player.Team->Placement : TeamPlacement::Left;
    int from = player.Cell->X;
    for (const CourtCell* neighbour : context.Court->GetNeighbourCells(cell))
        if (Ahead(placement, from, neighbour->X) > 0 && (neighbour->HasPlayer() || neighbour->Busy)) return false;
    return true;
}

bool PlayerStrategyBase::GetBack(bool getBackForce) {
    return GetBack(getBackForce, myRect);
}

bool PlayerStrategyBase::GetBack(bool getBackForce, const CourtRect& rect) {
    // True here means that he stays where he is: the step is settled without an event. A forced
    // retreat skips this draw and also the rule that keeps forwards ahead of their defenders.
    if (!getBackForce && Percent::TakeChance(StayChance)) return true;
    CellList candidates;
    for (CourtCell* cell : Neighbours(*myPlayer->Cell))
        if (Ahead(cell->X) <= 0 && (getBackForce || CanMoveBack(*cell))) candidates.PushBack(cell);
    // The cell nearest his original row is tried first; on a tie it is the one further back,
    // because Neighbours starts from behind. Level cells are allowed too, so he may just shift
    // sideways.
    candidates.StableSortBy([this](const CourtCell* cell) { return std::abs(cell->Y - OriginalPositionY); });
    for (CourtCell* cell : candidates) {
        if (cell->HasPlayer() || cell->Busy || !rect.IsAcceptable(*cell)) continue;
        QueueMove(cell);
        return true;
    }
    return false;
}

CourtCell* PlayerStrategyBase::GetForwardCellToMove(bool strict, bool checkRect) const {
    return GetForwardCellToMove(strict, checkRect, myRect);
}

CourtCell* PlayerStrategyBase::GetForwardCellToMove(bool strict, bool checkRect, const CourtRect& rect) const {
    const CourtCell* target = GetShotTargetPosition();
    // With the basket 4 columns away he heads for its row; at 5 he still keeps to his original
    // row.
    int row = std::abs(target->X - myPlayer->Cell->X) < BasketRowReach ? target->Y : OriginalPositionY;
    CellList candidates;
    for (CourtCell* cell : Neighbours(*myPlayer->Cell)) {
        int ahead = Ahead(cell->X);
        if ((strict ? ahead > 0 : ahead >= 0) && !cell->HasPlayer() && !cell->Busy &&
            (!checkRect || rect.IsAcceptable(*cell)))
            candidates.PushBack(cell);
    }
    candidates.StableSortBy([row](const CourtCell* cell) { return std::abs(cell->Y - row); });
    // Cutting the list before the second sort lets crowding decide only among the three cells with
    // the best rows; a cell beyond them cannot win however quiet it is. Equally crowded cells stay
    // in row order.
    candidates.Truncate(BestCandidates);
    candidates.StableSortBy([this](const CourtCell* cell) { return GetNeighbourPlayersCount(*cell); });
    return candidates.Empty() ? nullptr : candidates.Front();
}

bool PlayerStrategyBase::CanMoveForward() const {
    int x = myPlayer->Cell->X;
    return Placement() == TeamPlacement::Right ? myRect.XMin < x : x < myRect.XMax;
}

// Level with a forward already counts as too far: with a forward at column 12 on a team placed
// Left, a defender may go to 11 but not to 12. Other roles pass unchecked.
bool PlayerStrategyBase::CanMoveForward(const CourtCell& cell) const {
    if (myPlayer->Role != PlayerRole::Defender || !OwnTeam()) return true;
    for (const Player* forward : GetForwards(*OwnTeam()))
        if (forward->Cell && Ahead(Placement(), cell.X, forward->Cell->X) <= 0) return false;
    return true;
}

bool PlayerStrategyBase::CanMoveBack(const CourtCell& cell) const {
    if (myPlayer->Role != PlayerRole::Forward || !OwnTeam()) return true;
    for (const Player* defender : GetDefenders(*OwnTeam()))
        if (defender->Cell && Ahead(Placement(), defender->Cell->X, cell.X) <= 0) return false;
    return true;
}

bool PlayerStrategyBase::TryMoveAwayFromCloseTeamMate(CellTest test) {
    const CourtCell& own = *myPlayer->Cell;
    const CourtCell* mate = nullptr;
    double mateDistance = 0;
    for (const CourtCell* cell : Neighbours(own)) {
        const Player* other = cell->GetPlayer();
        if (!other || other->Team != myPlayer->Team) continue;
        double distance = cell->GetDistance(own);
        if (!mate || distance < mateDistance) {
            mate = cell;
            mateDistance = distance;
        }
    }
    if (!mate) return false;

    CellList candidates;
    for (CourtCell* cell : Neighbours(own)) {
        int ahead = Ahead(cell->X);
        bool passes = test == CellTest::Any || (test == CellTest::ForwardOrLevel ? ahead >= 0 : ahead <= 0);
        if (passes && !cell->HasPlayer() && !cell->Busy && myRect.IsAcceptable(*cell)) candidates.PushBack(cell);
    }
    // The negated distance puts the cell furthest from the team-mate first. The player's own cell
    // is not compared, so he steps even when no free cell is further from the team-mate than where
    // he stands.
    candidates.StableSortBy([mate](const CourtCell* cell) { return -cell->GetDistance(*mate); });
    if (candidates.Empty()) return false;
    QueueMove(candidates.Front());
    return true;
}

bool PlayerStrategyBase::TryBackToRect() {
    return TryBackToRect(myRect);
}

bool PlayerStrategyBase::TryBackToRect(const CourtRect& rect) {
    if (rect.IsAcceptable(*myPlayer->Cell)) return false;
    const CourtCell* middle = MiddleCell(rect);
    CellList candidates;
    for (CourtCell* cell : Neighbours(*myPlayer->Cell))
        if (!cell->Busy && !cell->HasPlayer()) candidates.PushBack(cell);
    if (candidates.Empty()) return false;
    // The chosen cell need not lie inside the area: a player far outside comes closer over several
    // steps. The draw among the three cells nearest the middle varies his route.
    candidates.StableSortBy([middle](const CourtCell* cell) { return cell->GetDistance(*middle); });
    QueueMove(PickFromFirst(candidates, BestCandidates));
    return true;
}

} // namespace Core::Simulation
