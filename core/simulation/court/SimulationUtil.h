#pragma once

#include "core/career/TeamColor.h"
#include "core/simulation/teams/MoveKind.h"
#include "core/simulation/teams/TeamPlacement.h"

#include <functional>

namespace Engine {
class Node;
}

namespace Core::Simulation {

class Ball;
class Court;
class CourtCell;
class Player;

// Grid predicates, and the operations that attach players to cells and the ball to players. Directions are
// those of the player's own team: a Left team attacks towards larger X.
namespace SimulationUtil {

bool BehindOf(const Player& myPlayer, const CourtCell& cell);
bool BehindOf(const Player& myPlayer, const Player& player);
bool InFrontOf(const Player& myPlayer, const Player& player);
std::function<bool(const CourtCell&)> GetForwardCellsPredicate(const Player& player, bool strict);
std::function<bool(const CourtCell&)> GetBackwardCellsPredicate(const Player& player, bool strict);
// Compares two columns in attacking order: negative when the first lies further back.
std::function<int(int, int)> GetCellComparer(TeamPlacement placement);
// Top or Down wins over Left and Right, so a diagonal move is Top or Down; the same cell gives Right.
MoveKind GetMoveKind(const CourtCell& startCell, const CourtCell& targetCell);

void FreeAllCells(Court& court);
// Frees the player's cell if it still holds him, and clears his cell.
void UnConnectPlayerFromCell(Player& player);

void ConnectBallToPlayer(Player& player, Ball& ball, MoveKind moveKind);
// The ball lies on the court where the player stands and no longer follows him.
void UnConnectBallFromPlayer(Player& player, Court& court, Ball& ball);
// The carrier gets the ball back when nobody holds it or has it in the air (an event that was to take it from
// him never ran).
void GiveBackPossession(Player& carrier);
void AnimateBall(const CourtCell& startCell, const CourtCell& targetCell, Ball& ball);
// Tints a screen icon with the team colour; a colour without a code fails naming "color".
void UpdateTeamColor(TeamColor color, Engine::Node* teamColorIcon);

} // namespace SimulationUtil

} // namespace Core::Simulation
