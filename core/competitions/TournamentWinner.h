#pragma once

#include <optional>
#include <string>

namespace Core {

struct GameData;
struct GameInfo;
struct MatchResult;

// The winner of the cup or the season that this match completed, if any.
std::optional<std::string> TryGetTournamentWinner(const GameInfo& info, const MatchResult& matchResult,
                                                  const GameData& gameData);

} // namespace Core
