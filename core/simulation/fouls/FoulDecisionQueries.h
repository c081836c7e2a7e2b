#pragma once

#include "core/simulation/fouls/model/RefereeDecisionKind.h"

#include <span>

namespace Core::Simulation {

class Coach;
class GameStatus;
class Player;
class TeamsController;

// Queries on grades and on the match's decision record that the foul events, the generator and the screens
// share.
namespace GameUtil {

// One of the grades, uniformly at random (every caller passes two, so 50 % each).
RefereeDecisionKind GetRandomDecision(std::span<const RefereeDecisionKind> decisions);
// The grade with the highest mistake level; among equals the first, whose hint is then shown.
RefereeDecisionKind GetWorstDecision(std::span<const RefereeDecisionKind> kinds);
// More than two situations of the record are already ignored.
bool IsTooManyIgnored(const GameStatus& gameStatus);
// Records in which the player was offered a decision, whatever he was given.
int GetFoulsCount(const Player* player, const GameStatus& gameStatus);
bool IsTooManyFouls(const Coach* coach, const GameStatus& gameStatus);
// A player of either team has a hard injury.
bool IsInjuryEventInQueue(const TeamsController& teamsController);

} // namespace GameUtil

} // namespace Core::Simulation
