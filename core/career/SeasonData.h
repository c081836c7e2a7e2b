#pragma once

#include "core/career/PlayoffRoundSeries.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Core {

struct GameData;
struct GameInfo;
class LevelManager;

struct MatchResult;

// The current league season: a regular season in which every team of the league collects points, then
// best-of-seven playoffs of the best eight. The user referees one game per step; every other game is drawn by
// the teams' ratings. The table keeps the league's listing order (which the save keeps too), and every ranking
// breaks ties by it.
struct SeasonData {
    using Table = std::vector<std::pair<std::string, int32_t>>;
    using SeriesList = std::vector<std::shared_ptr<PlayoffRoundSeries>>;
    using TeamPair = std::pair<std::string, std::string>;

    static constexpr int32_t PlayoffTeams = 8;
    static constexpr int32_t HomeWinPoints = 2;
    static constexpr int32_t AwayWinPoints = 1;

    int32_t Year = CurrentYear() - 1; // starting a season adds 1
    int32_t MatchDay = 1;
    std::optional<Table> TeamPoints{std::in_place};
    std::optional<SeriesList> QuoterFinalSeries;
    std::optional<SeriesList> SemiFinalSeries;
    std::shared_ptr<PlayoffRoundSeries> FinalSeries;

    // The regular season has match days 1 to TotalMatchDays - 1; MatchDay reaching TotalMatchDays ends it.
    int32_t TotalMatchDays() const;
    bool IsRegularChampionshipCompleted() const;
    // The final series is decided.
    bool IsSeasonCompleted() const;

    // A new season of the player's league: every team at 0 points in listing order, match day 1, no playoffs.
    void StartNewSeason(GameData& data, LevelManager* levelManager);
    // Home and away team of the user's next game.
    TeamPair GenerateNextGame(const GameInfo* lastGameInfo);
    // Counts the user's finished game and moves the league on by roundsToSimulate more match days or playoff
    // rounds.
    void SimulateSeasonGame(const MatchResult& matchResult, const GameInfo& gameInfo, int32_t roundsToSimulate);

    void SimulateRegularMatchDay(const GameInfo& gameInfo, const MatchResult& matchResult);
    void SimulateRegularMatchDay();
    void SimulateRound(const MatchResult& matchResult, const GameInfo& info);
    void SimulateRound();
    // Draws the next playoff stage once the previous one is complete; at most one stage per call.
    void GeneratePlayoffSeries();
    // The top eight by points; equal points keep the listing order.
    std::vector<std::string> GetRegularSeasonWinners() const;
    // Seeds i and n - 1 - i meet, the better seed at home: 1-8, 2-7, 3-6, 4-5.
    static SeriesList GeneratePlayoffRound(const std::vector<std::string>& teams);
    static bool IsComplete(const std::optional<SeriesList>& series);
    static std::vector<std::string> GetPlayoffRoundWinners(const std::optional<SeriesList>& series);
    static void SimulateRoundSeries(PlayoffRoundSeries& series);
    static void SimulateRoundSeries(PlayoffRoundSeries& series, const MatchResult& matchResult, const GameInfo& info);
    static void UpdateRoundSeriesFromGame(PlayoffRoundSeries& series, const MatchResult& matchResult,
                                          const GameInfo& info);
    // A home win is worth two points, an away win one.
    void ProcessRegularGame(const std::string& homeTeam, const std::string& awayTeam, const std::string& winner);
    static void ProcessPlayoffGame(PlayoffRoundSeries& series, const std::string& winner);
    // The home team wins with probability (h + 1) / (h + a) of the two ratings.
    static std::string SimulateWinner(const std::string& homeTeam, const std::string& awayTeam);

    // The teams in listing order.
    std::vector<std::string> GetTeams() const;
    // The teams by points, highest first, equal points in listing order.
    Table GetOrderedTable() const;

    static int32_t CurrentYear();
};

} // namespace Core
