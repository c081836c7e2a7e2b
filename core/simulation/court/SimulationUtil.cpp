/*
 * Answers direction questions about the grid, and moves players, the ball and possession between
 * their holders. The tests that start from a player rest on one signed column difference, taken in
 * the attacking direction of his team, so rows play no part in them. They read the player's Cell
 * without a check, so he must stand on a cell at that moment. Nothing is remembered here between
 * calls; changes go to the objects passed in.
 */
#include "core/simulation/court/SimulationUtil.h"

#include "core/simulation/court/Court.h"
#include "core/simulation/teams/Ball.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/util/TextUtils.h"
#include "engine/Node.h"

#include <optional>
#include <stdexcept>

namespace Core::Simulation::SimulationUtil {

namespace {
// A player without a team is treated like one of a Left team.
TeamPlacement PlacementOf(const Player& player) {
    return player.Team ? player.Team->Placement : TeamPlacement::Left;
}

// Positive when `x` lies ahead of `from` in the attacking direction of `placement`.
int Ahead(TeamPlacement placement, int from, int x) {
    // From column 10, column 12 gives 2 for a Left team and -2 for a Right one.
    return placement == TeamPlacement::Left ? x - from : from - x;
}
} // namespace

// True when the cell is further along in the attack than myPlayer, that is, when myPlayer is
// behind it.
bool BehindOf(const Player& myPlayer, const CourtCell& cell) {
    return Ahead(PlacementOf(myPlayer), myPlayer.Cell->X, cell.X) > 0;
}

bool BehindOf(const Player& myPlayer, const Player& player) {
    return BehindOf(myPlayer, *player.Cell);
}

// Players in the same column are neither behind nor in front of each other, hence the second test.
bool InFrontOf(const Player& myPlayer, const Player& player) {
    return !BehindOf(myPlayer, player) && myPlayer.Cell->X != player.Cell->X;
}

// Side and column are copied when the predicate is made, so it keeps judging from that column
// after the player has moved. For a Left team's player in column 10 the strict form accepts
// columns from 11 up, the other form from 10 up.
std::function<bool(const CourtCell&)> GetForwardCellsPredicate(const Player& player, bool strict) {
    TeamPlacement placement = PlacementOf(player);
    int from = player.Cell->X;
    return [placement, from, strict](const CourtCell& cell) {
        int ahead = Ahead(placement, from, cell.X);
        return strict ? ahead > 0 : ahead >= 0;
    };
}

std::function<bool(const CourtCell&)> GetBackwardCellsPredicate(const Player& player, bool strict) {
    TeamPlacement placement = PlacementOf(player);
    int from = player.Cell->X;
    return [placement, from, strict](const CourtCell& cell) {
        int ahead = Ahead(placement, from, cell.X);
        return strict ? ahead < 0 : ahead <= 0;
    };
}

std::function<int(int, int)> GetCellComparer(TeamPlacement placement) {
    if (placement == TeamPlacement::Left) return [](int a, int b) { return a < b ? -1 : a > b ? 1 : 0; };
    // For a Right team the order is reversed: comparing 7 with 3 gives -1, as column 7 lies
    // further back.
    return [](int a, int b) { return a > b ? -1 : a < b ? 1 : 0; };
}

MoveKind GetMoveKind(const CourtCell& startCell, const CourtCell& targetCell) {
    if (targetCell.Y > startCell.Y) return MoveKind::Top;
    if (targetCell.Y < startCell.Y) return MoveKind::Down;
    if (targetCell.X < startCell.X) return MoveKind::Left;
    return MoveKind::Right;
}

void FreeAllCells(Court& court) {
    for (CourtCell* cell : court.AllCells())
        cell->MakeFree();
}

void UnConnectPlayerFromCell(Player& player) {
    if (player.Cell && player.Cell->GetPlayer() == &player) player.Cell->MakeFree();
    player.Cell = nullptr;
}

void ConnectBallToPlayer(Player& player, Ball& ball, MoveKind moveKind) {
    ball.AttachTo(player, moveKind);
}

void UnConnectBallFromPlayer(Player& player, Court& court, Ball& ball) {
    Engine::Node* node = ball.GetNode();
    Engine::Node* area = court.PitchTransform ? court.PitchTransform : court.GetNode();
    if (!node || !area) return;
    // The place is read before the ball changes parent and written back last, because the new
    // parent and anchors would otherwise shift the ball on screen. Without a player node the ball
    // stays where it was.
    Engine::Vec2 at = player.GetNode() ? player.GetNode()->GetWorldPosition() : node->GetWorldPosition();
    node->SetParent(area);
    node->anchorMin = node->anchorMax = {0.5f, 0.5f};
    node->position = {0, 0};
    node->SetWorldPosition(at);
}

void GiveBackPossession(Player& carrier) {
    if (!carrier.Team || carrier.HasPossession()) return;
    TeamsController* teams = carrier.Team->GetTeamsController();
    // Both teams must be without the ball; with no controller or no opponent, only the carrier's
    // own team is asked.
    for (Team* team : {carrier.Team, teams ? teams->GetOpponentTeam(carrier.Team) : nullptr})
        if (team && team->HasPossession()) return;
    carrier.SetHasPossession(true);
}

// A move within one column leaves the current animation as it is.
void AnimateBall(const CourtCell& startCell, const CourtCell& targetCell, Ball& ball) {
    if (targetCell.X > startCell.X)
        ball.SetRightMoveAnimation();
    else if (targetCell.X < startCell.X)
        ball.SetLeftMoveAnimation();
}

void UpdateTeamColor(TeamColor color, Engine::Node* teamColorIcon) {
    std::optional<Engine::Color> tint = Engine::ParseColor(GetTeamColorMarkup(color));
    // The colour is checked before the icon, so a colour without a code throws even when there is
    // no icon to tint.
    if (!tint) throw std::out_of_range("color");
    if (teamColorIcon) teamColorIcon->AddImage().color = *tint;
}

} // namespace Core::Simulation::SimulationUtil
