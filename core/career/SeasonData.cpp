/*
 * Runs a league season: it picks the next game to referee and, once that game is played, moves the
 * rest of the league forward. GenerateNextGame chooses the teams; SimulateSeasonGame then takes
 * the referee's result, simulates the other games of that match day or playoff round, and can
 * simulate further ones. MatchDay and the size of TeamPoints decide when the regular season ends.
 * After that the three series members hold the bracket, and the latest round present is the
 * current one. GeneratePlayoffSeries has to run before a round is read, because it creates the
 * next round when the current one is complete.
 */
#include "core/career/SeasonData.h"

#include "core/career/GameData.h"
#include "core/career/MatchResult.h"
#include "core/util/Utils.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace Core {

namespace {

using Util::Utils;

// Pairs the teams at random; an odd team out sits the match day out.
void SimulateRandomPairs(SeasonData& season, std::vector<std::string> teams) {
    while (!teams.empty()) {
        if (teams.size() == 1) {
            Engine::Log::Info("Teams count == 1, cannot simulate");
            break;
        }
        std::string home = Utils::TakeRandomAndRemove(teams);
        std::string away = Utils::TakeRandomAndRemove(teams);
        season.ProcessRegularGame(home, away, SeasonData::SimulateWinner(home, away));
    }
}

// Leaves out null entries as well as finished series. The result shares the series objects with
// the season and does not copy them.
std::vector<std::shared_ptr<PlayoffRoundSeries>> Incomplete(const SeasonData::SeriesList& series) {
    std::vector<std::shared_ptr<PlayoffRoundSeries>> open;
    for (const auto& s : series)
        if (s && !s->IsComplete()) open.push_back(s);
    return open;
}

SeasonData::TeamPair TeamsOf(const PlayoffRoundSeries& series) {
    return {series.FirstTeam.value_or(""), series.SecondTeam.value_or("")};
}

} // namespace

int32_t SeasonData::CurrentYear() {
    return Engine::Clock::Now().year;
}

int32_t SeasonData::TotalMatchDays() const {
    // Ten teams give 4 * 10 - 4 = 36 match days. Without a table the result is -4, so the regular
    // season counts as completed even on day 0.
    return 4 * int32_t(TeamPoints ? TeamPoints->size() : 0) - 4;
}

bool SeasonData::IsRegularChampionshipCompleted() const {
    // Reached, or passed in a save whose league has since shrunk: either way the regular season is over.
    return MatchDay >= TotalMatchDays();
}

bool SeasonData::IsSeasonCompleted() const {
    return FinalSeries && FinalSeries->IsComplete();
}

SeasonData::TeamPair SeasonData::GenerateNextGame(const GameInfo* lastGameInfo) {
    if (IsRegularChampionshipCompleted()) {
        GeneratePlayoffSeries();
        // Earlier rounds stay stored after they end, so the latest round has to be tested first.
        if (FinalSeries) return TeamsOf(*FinalSeries);
        // If all semi-finals were complete, the call above would have created the final, so a
        // series is still open here.
        if (SemiFinalSeries) return TeamsOf(*Utils::TakeRandom(Incomplete(*SemiFinalSeries)));
        if (QuoterFinalSeries) return TeamsOf(*Utils::TakeRandom(Incomplete(*QuoterFinalSeries)));
        throw std::logic_error("Cannot generate round series game");
    }
    // Never the same team in two consecutive regular-season games.
    std::vector<std::string> candidates = GetTeams();
    if (lastGameInfo)
        std::erase_if(candidates, [&](const std::string& team) {
            return team == lastGameInfo->HomeTeam || team == lastGameInfo->AwayTeam;
        });
    // Taking home out of the candidates keeps a team from being drawn against itself. With both
    // teams of the last game excluded as well, the league needs at least four teams.
    std::string home = Utils::TakeRandomAndRemove(candidates);
    std::string away = Utils::TakeRandom(candidates);
    return {home, away};
}

void SeasonData::SimulateSeasonGame(const MatchResult& matchResult, const GameInfo& gameInfo,
                                    int32_t roundsToSimulate) {
    if (IsRegularChampionshipCompleted()) {
        GeneratePlayoffSeries();
        SimulateRound(matchResult, gameInfo);
        // The bracket is not advanced between these rounds: they add games to the current round
        // only, and series that are already complete stay unchanged.
        for (int32_t i = 0; i < roundsToSimulate; ++i)
            SimulateRound();
        return;
    }
    SimulateRegularMatchDay(gameInfo, matchResult);
    // Extra days stop at the end of the regular season. On day 34 of 36 with three extra rounds,
    // the referee's day and one extra reach 36, and the other two return at once.
    for (int32_t i = 0; i < roundsToSimulate; ++i)
        SimulateRegularMatchDay();
}

void SeasonData::SimulateRegularMatchDay(const GameInfo& gameInfo, const MatchResult& matchResult) {
    if (IsRegularChampionshipCompleted()) return;
    const std::string home = gameInfo.HomeTeam.value_or("");
    const std::string away = gameInfo.AwayTeam.value_or("");
    std::vector<std::string> remaining = GetTeams();
    std::erase_if(remaining, [&](const std::string& team) { return team == home || team == away; });
    ProcessRegularGame(home, away, matchResult.GetWinner(gameInfo));
    SimulateRandomPairs(*this, std::move(remaining));
    MatchDay += 1;
}

void SeasonData::SimulateRegularMatchDay() {
    if (IsRegularChampionshipCompleted()) return;
    SimulateRandomPairs(*this, GetTeams());
    MatchDay += 1;
}

void SeasonData::SimulateRound(const MatchResult& matchResult, const GameInfo& info) {
    if (FinalSeries) {
        SimulateRoundSeries(*FinalSeries, matchResult, info);
    } else if (SemiFinalSeries) {
        for (const auto& series : *SemiFinalSeries)
            if (series) SimulateRoundSeries(*series, matchResult, info);
    } else if (QuoterFinalSeries) {
        for (const auto& series : *QuoterFinalSeries)
            if (series) SimulateRoundSeries(*series, matchResult, info);
    }
}

void SeasonData::SimulateRound() {
    if (FinalSeries) {
        SimulateRoundSeries(*FinalSeries);
    } else if (SemiFinalSeries) {
        for (const auto& series : *SemiFinalSeries)
            if (series) SimulateRoundSeries(*series);
    } else if (QuoterFinalSeries) {
        for (const auto& series : *QuoterFinalSeries)
            if (series) SimulateRoundSeries(*series);
    }
}

// Tests the rounds from the final backwards, so a round created by this call is not examined again
// within it. A round that already exists is never replaced.
void SeasonData::GeneratePlayoffSeries() {
    if (!FinalSeries && IsComplete(SemiFinalSeries)) {
        std::vector<std::string> winners = GetPlayoffRoundWinners(SemiFinalSeries);
        // at() throws std::out_of_range if the semi-finals gave fewer than two winners.
        FinalSeries = std::make_shared<PlayoffRoundSeries>(PlayoffRoundSeries{winners.at(0), winners.at(1), 0, 0});
    }
    if (!SemiFinalSeries && IsComplete(QuoterFinalSeries))
        SemiFinalSeries = GeneratePlayoffRound(GetPlayoffRoundWinners(QuoterFinalSeries));
    if (!QuoterFinalSeries && IsRegularChampionshipCompleted())
        QuoterFinalSeries = GeneratePlayoffRound(GetRegularSeasonWinners());
}

std::vector<std::string> SeasonData::GetRegularSeasonWinners() const {
    std::vector<std::string> winners;
    for (const auto& [team, points] : GetOrderedTable()) {
        if (int32_t(winners.size()) == PlayoffTeams) break;
        winners.push_back(team);
    }
    return winners;
}

SeasonData::SeriesList SeasonData::GeneratePlayoffRound(const std::vector<std::string>& teams) {
    SeriesList series;
    const size_t n = teams.size();
    // Pairs the best with the worst: eight teams give 0-7, 1-6, 2-5 and 3-4, and the better placed
    // team becomes the first team, which plays at home. With an odd count the middle team gets no
    // series.
    for (size_t i = 0; i + 1 < n - i; ++i)
        series.push_back(std::make_shared<PlayoffRoundSeries>(PlayoffRoundSeries{teams[i], teams[n - 1 - i], 0, 0}));
    return series;
}

// An absent round or a null entry counts as not complete, which holds back the next round.
bool SeasonData::IsComplete(const std::optional<SeriesList>& series) {
    return series && std::all_of(series->begin(), series->end(), [](const auto& s) { return s && s->IsComplete(); });
}

// GetWinner throws for an open series, so callers check IsComplete on the round first. The order
// of the winners is kept and decides the pairings of the next round.
std::vector<std::string> SeasonData::GetPlayoffRoundWinners(const std::optional<SeriesList>& series) {
    std::vector<std::string> winners;
    if (series)
        for (const auto& s : *series)
            if (s) winners.push_back(s->GetWinner());
    return winners;
}

void SeasonData::SimulateRoundSeries(PlayoffRoundSeries& series) {
    if (series.IsComplete()) return;
    const std::string first = series.FirstTeam.value_or("");
    ProcessPlayoffGame(series, SimulateWinner(first, series.SecondTeam.value_or("")));
}

void SeasonData::SimulateRoundSeries(PlayoffRoundSeries& series, const MatchResult& matchResult, const GameInfo& info) {
    if (series.IsComplete()) return;
    // Only the series of the refereed game takes the real result; the other open series of the
    // round get a simulated game.
    if (series.IsPlayedByPlayer(matchResult, info))
        UpdateRoundSeriesFromGame(series, matchResult, info);
    else
        SimulateRoundSeries(series);
}

void SeasonData::UpdateRoundSeriesFromGame(PlayoffRoundSeries& series, const MatchResult& matchResult,
                                           const GameInfo& info) {
    if (matchResult.GetWinner(info) == info.HomeTeam)
        series.FirstTeamWins += 1;
    else
        series.SecondTeamWins += 1;
}

// Only the winner gains points, and a home win and an away win have separate values. A winner that
// is not the home team is taken to be the away team.
void SeasonData::ProcessRegularGame(const std::string& homeTeam, const std::string& awayTeam,
                                    const std::string& winner) {
    const bool homeWon = winner == homeTeam;
    const std::string& team = homeWon ? homeTeam : awayTeam;
    if (TeamPoints)
        for (auto& [key, points] : *TeamPoints)
            if (key == team) {
                // Saturating: a table from a damaged save may hold any value.
                points =
                    int32_t(std::min<int64_t>(int64_t(points) + (homeWon ? HomeWinPoints : AwayWinPoints), INT32_MAX));
                return;
            }
    // A game of a team the table does not list (tables changed since the save) is dropped, so the rest of the
    // match's career update and its save still happen.
    Engine::Log::Error("Team " + team + " is not in the league table: its game is not counted");
}

void SeasonData::ProcessPlayoffGame(PlayoffRoundSeries& series, const std::string& winner) {
    if (winner == series.FirstTeam)
        series.FirstTeamWins += 1;
    else
        series.SecondTeamWins += 1;
}

std::vector<std::string> SeasonData::GetTeams() const {
    std::vector<std::string> teams;
    if (TeamPoints)
        for (const auto& entry : *TeamPoints)
            teams.push_back(entry.first);
    return teams;
}

// Sorts a copy, so TeamPoints keeps its own order. The sort is stable: teams with equal points
// stay in table order, which also settles who takes the last playoff place.
SeasonData::Table SeasonData::GetOrderedTable() const {
    Table table = TeamPoints.value_or(Table{});
    std::stable_sort(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return table;
}

} // namespace Core
