#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Core {

struct GameInfo;

struct MatchResult;

// A best-of-seven playoff series; the first team is the home team of every game.
struct PlayoffRoundSeries {
    static constexpr int32_t WinsToComplete = 4;

    std::optional<std::string> FirstTeam;
    std::optional<std::string> SecondTeam;
    int32_t FirstTeamWins = 0;
    int32_t SecondTeamWins = 0;

    // A side has four wins. A count above four, which only a damaged save holds, ends the series as well, so
    // the playoffs cannot stall on it.
    bool IsComplete() const { return FirstTeamWins >= WinsToComplete || SecondTeamWins >= WinsToComplete; }
    // The team with four wins; throws std::logic_error "Failed to get winner" before that.
    std::string GetWinner() const;
    // The user's game is a game of this series: the series' first team is the game's home team.
    bool IsPlayedByPlayer(const MatchResult& matchResult, const GameInfo& info) const;
};

} // namespace Core
