#pragma once

#include "core/career/MatchResult.h"

namespace Core::Simulation {

class GameStatus;
class Team;

// The career's record of a match from the match's own: the score, rating, points and decisions as they stand.
MatchResult MakeMatchResult(const GameStatus& gameStatus);
// The same, with whether either team fields a superstar.
MatchResult MakeMatchResult(const GameStatus& gameStatus, const Team& homeTeam, const Team& awayTeam);

} // namespace Core::Simulation
