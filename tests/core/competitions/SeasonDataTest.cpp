/*
 * Tests a league season from its first match day through three playoff stages to the start of the
 * next one, then its saving and the labels and winners reported for its games. The helpers write
 * the points table directly, and moving MatchDay to TotalMatchDays is the short way into the
 * playoffs. Each later stage is built from the winners of the one before, so tests decide all
 * series of a stage before they call GeneratePlayoffSeries again.
 */
#include "CompetitionFixtures.h"

#include "core/career/GameData.h"
#include "core/career/GameDataSerializer.h"
#include "core/localization/LocalizationManager.h"
#include "core/progress/LevelManager.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using namespace Core;
using CompetitionFixtures::Game;
using CompetitionFixtures::Result;

const std::vector<std::string> EightTeams = {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8"};

// Teams without a matching entry in points start at 0, so {3, 5} for eight teams gives 3, 5 and
// six zeros. The order of teams is kept in the table, and it later settles ties.
SeasonData Season(const std::vector<std::string>& teams = EightTeams, std::vector<int32_t> points = {}) {
    SeasonData season;
    season.TeamPoints.emplace();
    for (size_t i = 0; i < teams.size(); ++i)
        season.TeamPoints->emplace_back(teams[i], i < points.size() ? points[i] : 0);
    return season;
}

int32_t PointsOf(const SeasonData& season, const std::string& team) {
    for (const auto& [key, points] : *season.TeamPoints)
        if (key == team) return points;
    // A team missing from the table gives -1, which can't be mistaken for a listed team with 0
    // points.
    return -1;
}

std::vector<std::pair<std::string, std::string>> Pairs(const SeasonData::SeriesList& series) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& s : series)
        pairs.emplace_back(*s->FirstTeam, *s->SecondTeam);
    return pairs;
}

// Decides every open series of the current stage for the better seed (the first team), 4 : wins.
void DecideForFirstTeams(SeasonData::SeriesList& series, int32_t loserWins = 3) {
    // Both counts are set outright, so results a series already had are replaced. Tests that want
    // an upset change single series after this call.
    for (auto& s : series) {
        s->FirstTeamWins = 4;
        s->SecondTeamWins = loserWins;
    }
}

class SeasonDataTest : public ::testing::Test {
protected:
    // Seeding before each test makes its random results repeatable and independent of the tests
    // that ran earlier.
    void SetUp() override { Engine::Random::Seed(7); }
};

TEST_F(SeasonDataTest, AnEightTeamRegularSeasonHasTwentySevenMatchDays) {
    SeasonData season = Season();
    // Match days count from 1, so the total is one more than the days played: at 27 the last day
    // is still to come, and 28 means the regular season is over.
    EXPECT_EQ(season.TotalMatchDays(), 28);
    season.MatchDay = 27;
    EXPECT_FALSE(season.IsRegularChampionshipCompleted());
    season.SimulateRegularMatchDay();
    EXPECT_EQ(season.MatchDay, 28);
    EXPECT_TRUE(season.IsRegularChampionshipCompleted());
    const SeasonData::Table before = *season.TeamPoints;
    // Both overloads are tried, with and without a user's game, since each must leave the day and
    // the table alone once the season is over.
    season.SimulateRegularMatchDay();
    season.SimulateRegularMatchDay(Game("T1", "T2"), Result(90, 80));
    EXPECT_EQ(season.MatchDay, 28) << "nothing is played once the regular season is over";
    EXPECT_EQ(*season.TeamPoints, before);
}

TEST_F(SeasonDataTest, AHomeWinIsWorthTwoPointsAndAnAwayWinOne) {
    SeasonData season = Season();
    season.ProcessRegularGame("T1", "T2", "T1");
    season.ProcessRegularGame("T3", "T4", "T4");
    EXPECT_EQ(PointsOf(season, "T1"), 2);
    EXPECT_EQ(PointsOf(season, "T2"), 0);
    EXPECT_EQ(PointsOf(season, "T3"), 0);
    EXPECT_EQ(PointsOf(season, "T4"), 1);
}

TEST_F(SeasonDataTest, AGameOfATeamTheTableDoesNotKnowIsLoggedAndSkipped) {
    Engine::LogCapture log;
    SeasonData season = Season();
    const SeasonData::Table before = *season.TeamPoints;
    EXPECT_NO_THROW(season.SimulateRegularMatchDay(Game("GONE_TEAM", "T2"), Result(100, 90)));
    EXPECT_TRUE(log.ContainsError("GONE_TEAM"));
    EXPECT_EQ(season.MatchDay, 2) << "the match day still happens";
    EXPECT_EQ(season.TeamPoints->size(), before.size()) << "no team is added";
}

TEST_F(SeasonDataTest, TheUsersMatchDayCountsItsGameAndPairsTheOthers) {
    SeasonData season = Season();
    season.SimulateRegularMatchDay(Game("T3", "T5"), Result(70, 71));
    EXPECT_EQ(PointsOf(season, "T5"), 1) << "the away side won the user's game";
    EXPECT_EQ(PointsOf(season, "T3"), 0);
    // Four games were played: each is worth one or two points to exactly one team.
    int winners = 0;
    // Each team has played once at most by now and losers stay at 0, so a team with points is the
    // winner of its only game.
    for (const auto& [team, points] : *season.TeamPoints)
        winners += points > 0;
    EXPECT_EQ(winners, 4);
    EXPECT_EQ(season.MatchDay, 2);
}

TEST_F(SeasonDataTest, AnOddTeamSitsTheMatchDayOut) {
    Engine::LogCapture log;
    SeasonData season = Season({"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9"});
    season.SimulateRegularMatchDay();
    // Nine teams make four pairs and leave one over. The log line reports that leftover team, and
    // the four winners below show that the other games were still played.
    EXPECT_TRUE(log.Contains("Teams count == 1, cannot simulate"));
    int winners = 0;
    for (const auto& [team, points] : *season.TeamPoints)
        winners += points > 0;
    EXPECT_EQ(winners, 4);
}

TEST_F(SeasonDataTest, EqualPointsRankInListingOrder) {
    SeasonData season = Season({"A", "B", "C", "D", "E", "F", "G", "H", "I"}, {3, 5, 5, 0, 7, 3, 1, 1, 9});
    // The points order is I 9, E 7, B and C 5, A and F 3, G and H 1, D 0. B stays ahead of C
    // because it is listed first, and D falls out because only eight teams qualify. An unstable
    // sort could break the ties differently.
    const std::vector<std::string> expected = {"I", "E", "B", "C", "A", "F", "G", "H"};
    EXPECT_EQ(season.GetRegularSeasonWinners(), expected);
    const auto table = season.GetOrderedTable();
    ASSERT_EQ(table.size(), 9u);
    EXPECT_EQ(table.back().first, "D");
    // The ranking has to work on a copy: sorting the stored table would lose the listing order
    // that decides later ties.
    EXPECT_EQ((*season.TeamPoints)[0].first, "A") << "the stored table keeps the listing order";
}

TEST_F(SeasonDataTest, PlayoffsPairTheSeedsAndTheWinnersMeetInOrder) {
    // Seeds by points: T8 T7 ... T1.
    SeasonData season = Season(EightTeams, {1, 2, 3, 4, 5, 6, 7, 8});
    season.GeneratePlayoffSeries();
    EXPECT_FALSE(season.QuoterFinalSeries) << "no playoffs during the regular season";
    season.MatchDay = season.TotalMatchDays();
    season.GeneratePlayoffSeries();
    ASSERT_TRUE(season.QuoterFinalSeries);
    EXPECT_FALSE(season.SemiFinalSeries);
    using P = std::vector<std::pair<std::string, std::string>>;
    // The best seed meets the worst: first against eighth, second against seventh, third against
    // sixth and fourth against fifth. The better seed is the first team of its pair.
    EXPECT_EQ(Pairs(*season.QuoterFinalSeries), (P{{"T8", "T1"}, {"T7", "T2"}, {"T6", "T3"}, {"T5", "T4"}}));

    // Upsets in the second and fourth series: their second teams go through.
    DecideForFirstTeams(*season.QuoterFinalSeries);
    (*season.QuoterFinalSeries)[1]->FirstTeamWins = 2;
    (*season.QuoterFinalSeries)[1]->SecondTeamWins = 4;
    (*season.QuoterFinalSeries)[3]->FirstTeamWins = 0;
    (*season.QuoterFinalSeries)[3]->SecondTeamWins = 4;
    season.GeneratePlayoffSeries();
    ASSERT_TRUE(season.SemiFinalSeries);
    EXPECT_FALSE(season.FinalSeries) << "one stage per call";
    // The quarter-final winners in series order are T8, T2, T6 and T4. The first meets the last
    // and the two in the middle meet each other, with the winner of the earlier series named
    // first.
    EXPECT_EQ(Pairs(*season.SemiFinalSeries), (P{{"T8", "T4"}, {"T2", "T6"}}));

    DecideForFirstTeams(*season.SemiFinalSeries, 0);
    EXPECT_FALSE(season.IsSeasonCompleted());
    season.GeneratePlayoffSeries();
    ASSERT_TRUE(season.FinalSeries);
    EXPECT_EQ(*season.FinalSeries->FirstTeam, "T8");
    EXPECT_EQ(*season.FinalSeries->SecondTeam, "T2");
    // In the final the next game is simply its pair, first team at home. The null argument means
    // that there was no previous game.
    EXPECT_EQ(season.GenerateNextGame(nullptr), (SeasonData::TeamPair{"T8", "T2"}));
    // Four wins for either side decide the final and with it the season, with no further call to
    // GeneratePlayoffSeries.
    season.FinalSeries->SecondTeamWins = 4;
    EXPECT_TRUE(season.IsSeasonCompleted());
    EXPECT_EQ(season.FinalSeries->GetWinner(), "T2");
}

TEST_F(SeasonDataTest, ASeriesEndsAtFourWinsAndTakesNoMoreGames) {
    PlayoffRoundSeries series{"T1", "T2", 0, 0};
    // An undecided series has no winner to name, so callers must check IsComplete before asking.
    EXPECT_THROW(series.GetWinner(), std::logic_error);
    int games = 0;
    while (!series.IsComplete()) {
        SeasonData::SimulateRoundSeries(series);
        ++games;
    }
    // The first side to four wins ends the series, so it lasts from four games at 4:0 to seven at
    // 4:3.
    EXPECT_GE(games, 4);
    EXPECT_LE(games, 7);
    EXPECT_EQ(std::max(series.FirstTeamWins, series.SecondTeamWins), 4);
    EXPECT_EQ(series.FirstTeamWins + series.SecondTeamWins, games);
    // This is a copy of the finished counts. Neither the simulated round nor the user's own game
    // may change them afterwards.
    const PlayoffRoundSeries done = series;
    SeasonData::SimulateRoundSeries(series);
    SeasonData::SimulateRoundSeries(series, Result(90, 80), Game("T1", "T2"));
    EXPECT_EQ(series.FirstTeamWins, done.FirstTeamWins);
    EXPECT_EQ(series.SecondTeamWins, done.SecondTeamWins);
}

TEST_F(SeasonDataTest, TheUsersPlayoffGameCountsForItsSeriesWithTheHomeTeamFirst) {
    SeasonData season = Season(EightTeams, {8, 7, 6, 5, 4, 3, 2, 1});
    season.MatchDay = season.TotalMatchDays();
    // No series exist before this call: GenerateNextGame creates the quarter-finals itself and
    // then picks one of their pairs.
    auto [home, away] = season.GenerateNextGame(nullptr);
    ASSERT_TRUE(season.QuoterFinalSeries);
    // This reference and the iterator below point into the season's own list, so they show the
    // results of the later simulations without another lookup.
    const auto& quarters = *season.QuoterFinalSeries;
    auto mine = std::find_if(quarters.begin(), quarters.end(), [&](const auto& s) { return *s->FirstTeam == home; });
    ASSERT_NE(mine, quarters.end()) << "the better seed is at home";
    EXPECT_EQ(*(*mine)->SecondTeam, away);

    // The away side wins the refereed game and no round is simulated after it.
    season.SimulateSeasonGame(Result(60, 61), Game(home, away), 0);
    EXPECT_EQ((*mine)->FirstTeamWins, 0);
    EXPECT_EQ((*mine)->SecondTeamWins, 1);
    for (const auto& s : quarters)
        EXPECT_EQ(s->FirstTeamWins + s->SecondTeamWins, 1) << "every series played one game";

    // Extra rounds play the user's series too.
    season.SimulateSeasonGame(Result(90, 61), Game(home, away), 2);
    // One game from before, the user's second and two extra rounds make four. The series stood at
    // 1:1 before the extra rounds, so neither side can have passed three wins and no round was
    // refused.
    EXPECT_EQ((*mine)->FirstTeamWins + (*mine)->SecondTeamWins, 4);
}

TEST_F(SeasonDataTest, TheUsersRegularGameNeverInvolvesTheLastGamesTeams) {
    SeasonData season = Season();
    std::optional<GameInfo> last;
    // The season is never advanced here, so the table and the day stay the same and only the
    // previous game changes between draws. The many passes are needed because the teams are chosen
    // at random.
    for (int i = 0; i < 300; ++i) {
        auto [home, away] = season.GenerateNextGame(last ? &*last : nullptr);
        EXPECT_NE(home, away);
        if (last) {
            EXPECT_NE(home, *last->HomeTeam);
            EXPECT_NE(home, *last->AwayTeam);
            EXPECT_NE(away, *last->HomeTeam);
            EXPECT_NE(away, *last->AwayTeam);
        }
        last = Game(home, away);
    }
}

TEST_F(SeasonDataTest, WithoutAPlayoffStageThereIsNoGameToChoose) {
    SeasonData season = Season({});
    season.MatchDay = season.TotalMatchDays();
    // The quarter-final list exists but holds no series, and there is no later stage, so no pair
    // can be returned and the call has to throw.
    season.QuoterFinalSeries.emplace();
    season.SemiFinalSeries.reset();
    EXPECT_THROW(season.GenerateNextGame(nullptr), std::exception);
}

// A whole season through the operations the end of a match uses: the next game, the result, one to seven more
// match days (one to three in the playoffs), until the final is decided.
TEST_F(SeasonDataTest, ASeasonPlaysFromTheFirstMatchDayToTheDecidedFinal) {
    SeasonData season = Season();
    std::optional<GameInfo> last;
    int games = 0;
    bool sawPlayoffs = false;
    while (!season.IsSeasonCompleted()) {
        // The limit turns a season that stops making progress into a failure instead of an endless
        // loop.
        ASSERT_LT(++games, 200);
        auto [home, away] = season.GenerateNextGame(last ? &*last : nullptr);
        GameInfo game = Game(home, away);
        // The day and the stage are read before the simulation, because SimulateSeasonGame moves
        // them on.
        const int32_t day = season.MatchDay;
        const bool playoffs = season.IsRegularChampionshipCompleted();
        sawPlayoffs |= playoffs;
        // Every third game is an away win at 70:75 and the others are home wins at 80:75, so the
        // user's games bring both kinds of points. The upper bound of Range is not drawn, which
        // gives one to seven extra days, or one to three in the playoffs.
        season.SimulateSeasonGame(Result(games % 3 ? 80 : 70, 75), game, Engine::Random::Range(1, playoffs ? 4 : 8));
        if (!playoffs) {
            // The user's own day plus one to seven extra days moves the count by two to eight,
            // capped at the total. From day 25 with seven extra days it stops at 28 instead of
            // reaching 33.
            EXPECT_GE(season.MatchDay, std::min(day + 2, season.TotalMatchDays()));
            EXPECT_LE(season.MatchDay, std::min(day + 8, season.TotalMatchDays()));
        }
        last = game;
    }
    EXPECT_TRUE(sawPlayoffs);
    // 27 match days of four games each, every game worth one or two points.
    const int32_t total = std::accumulate(season.TeamPoints->begin(), season.TeamPoints->end(), 0,
                                          [](int32_t sum, const auto& entry) { return sum + entry.second; });
    // The 108 games give 108 points if the away side wins them all and 216 if the home side does.
    // A skipped or doubled match day could push the sum outside these bounds.
    EXPECT_GE(total, 27 * 4);
    EXPECT_LE(total, 27 * 4 * 2);
    for (const auto* stage : {&*season.QuoterFinalSeries, &*season.SemiFinalSeries})
        for (const auto& s : *stage) {
            EXPECT_EQ(std::max(s->FirstTeamWins, s->SecondTeamWins), 4);
            EXPECT_LE(std::min(s->FirstTeamWins, s->SecondTeamWins), 3);
        }
    // The winners come back in series order, and the final must take them in that order as its
    // first and second team.
    const auto semiWinners = SeasonData::GetPlayoffRoundWinners(season.SemiFinalSeries);
    EXPECT_EQ(*season.FinalSeries->FirstTeam, semiWinners[0]);
    EXPECT_EQ(*season.FinalSeries->SecondTeam, semiWinners[1]);
}

TEST_F(SeasonDataTest, ANewSeasonListsTheLeagueOfTheLevelInOrder) {
    LevelManager levels;
    GameData data;
    data.Season->Year = 2030;
    data.Season->MatchDay = 12;
    // A leftover final, a late match day and an old year are set up first, so the checks show that
    // StartNewSeason really clears them.
    data.Season->FinalSeries = std::make_shared<PlayoffRoundSeries>();
    for (int32_t level = 1; level <= 5; ++level) {
        data.Player->Level = level;
        data.Season->StartNewSeason(data, &levels);
        EXPECT_EQ(data.Season->GetTeams(), levels.GetAllTeamsInLeague(level, Region::America)) << level;
        // The same season object is restarted on each pass and gains one year each time, so level
        // 1 gives 2031 and level 5 gives 2035.
        EXPECT_EQ(data.Season->Year, 2030 + level);
        EXPECT_EQ(data.Season->MatchDay, 1);
        EXPECT_FALSE(data.Season->QuoterFinalSeries || data.Season->SemiFinalSeries || data.Season->FinalSeries);
        for (const auto& [team, points] : *data.Season->TeamPoints)
            EXPECT_EQ(points, 0);
    }
    // Without a level manager the same shipped league is used.
    data.Player->Level = 2;
    data.Season->StartNewSeason(data, nullptr);
    EXPECT_EQ(data.Season->GetTeams(), levels.GetAllTeamsInLeague(2, Region::America));
}

TEST_F(SeasonDataTest, ASaveKeepsTheTableOrderAndThePlayoffs) {
    GameData data;
    *data.Season =
        Season({"ZEBRAS", "ANTS", "MOLES", "BEES", "CATS", "DOGS", "OWLS", "EELS"}, {4, 9, 9, 1, 0, 3, 7, 2});
    data.Season->MatchDay = data.Season->TotalMatchDays();
    data.Season->GeneratePlayoffSeries();
    DecideForFirstTeams(*data.Season->QuoterFinalSeries, 1);
    // The decided quarter-finals let this call create the semi-finals. One of them is then left at
    // 0:2, so the save holds a finished stage, a running one and no final.
    data.Season->GeneratePlayoffSeries();
    (*data.Season->SemiFinalSeries)[0]->SecondTeamWins = 2;
    auto back = GameDataSerializer::Read(GameDataSerializer::Write(data));
    // The team names are not in alphabetical order, so a save that sorted the table by name would
    // fail this comparison.
    EXPECT_EQ(*back->Season->TeamPoints, *data.Season->TeamPoints);
    EXPECT_EQ(back->Season->GetRegularSeasonWinners(), data.Season->GetRegularSeasonWinners());
    EXPECT_EQ(back->Season->MatchDay, 28);
    EXPECT_EQ(Pairs(*back->Season->QuoterFinalSeries), Pairs(*data.Season->QuoterFinalSeries));
    EXPECT_EQ(Pairs(*back->Season->SemiFinalSeries), Pairs(*data.Season->SemiFinalSeries));
    EXPECT_EQ((*back->Season->SemiFinalSeries)[0]->SecondTeamWins, 2);
    EXPECT_FALSE(back->Season->FinalSeries);
    EXPECT_TRUE(SeasonData::IsComplete(back->Season->QuoterFinalSeries));
}

// The labels of a game and of its competition.
class GameInfoTextsTest : public ::testing::Test {
protected:
    std::unique_ptr<Localization::LocalizationManager> texts = Localization::LocalizationManager::Standalone();
    GameData data;
};

TEST_F(GameInfoTextsTest, LeagueGamesNameTheirDivision) {
    EXPECT_EQ(Game("A", "B", GameType::Street).GetGameKind(*texts, data), texts->GetText("STREET_GAME_KIND_LABEL"));
    for (auto [type, division] :
         {std::pair{GameType::Division3, 3}, {GameType::Division2, 2}, {GameType::Division1, 1}}) {
        EXPECT_EQ(Game("A", "B", type).GetGameKind(*texts, data), texts->GetText("LEAGUE_GAME_KIND_LABEL", division));
        EXPECT_EQ(Game("A", "B", type).GetTournamentKind(*texts, data),
                  texts->GetText("LEAGUE_GAME_KIND_LABEL", division));
    }
    GameInfo bad = Game("A", "B", static_cast<GameType>(9));
    EXPECT_THROW(bad.GetGameKind(*texts, data), std::out_of_range);
    EXPECT_THROW(bad.GetTournamentKind(*texts, data), std::out_of_range);
}

TEST_F(GameInfoTextsTest, CupGamesNameTheirRoundAndTheCupItsYear) {
    const GameInfo cup = Game("USA_TEAM", "SPAIN_TEAM", GameType::WorldCup);
    data.WorldCup->StartWorldCup(2031);
    // The label follows how far the cup has come: a fresh cup is in its group stage, and each part
    // added below moves the label on.
    EXPECT_EQ(cup.GetGameKind(*texts, data), "National Teams Cup, group stage");
    data.WorldCup->SemiFinalRound.emplace();
    EXPECT_EQ(cup.GetGameKind(*texts, data),
              texts->GetText("CUP_ROUND_GAME_KIND_LABEL", texts->GetText("SEMI_FINAL_ROUND_LABEL")));
    data.WorldCup->BronzeMedalGame = std::make_shared<WorldCupPlayoffRound>();
    EXPECT_EQ(cup.GetGameKind(*texts, data),
              texts->GetText("CUP_ROUND_GAME_KIND_LABEL", texts->GetText("BRONZE_FINAL_ROUND_LABEL")));
    // A goal recorded in the bronze game together with an existing final moves the label from the
    // bronze game to the final.
    data.WorldCup->BronzeMedalGame->FirstTeamGoals = 1;
    data.WorldCup->FinalGame = std::make_shared<WorldCupPlayoffRound>();
    EXPECT_EQ(cup.GetGameKind(*texts, data),
              texts->GetText("CUP_ROUND_GAME_KIND_LABEL", texts->GetText("FINAL_LABEL")));
    EXPECT_EQ(cup.GetTournamentKind(*texts, data), texts->GetText("NATIONAL_TEAMS_CUP_LABEL", 2031));
    // The comparison above would also hold if the text ignored its argument, so the year is looked
    // for in the label itself.
    EXPECT_NE(cup.GetTournamentKind(*texts, data).find("2031"), std::string::npos);
}

TEST_F(GameInfoTextsTest, APlayoffWinnerIsNamedOnceItsStageIsDecided) {
    const GameInfo game = Game("T1", "T8");
    *data.Season = Season(EightTeams, {8, 7, 6, 5, 4, 3, 2, 1});
    EXPECT_FALSE(game.GetPlayoffWinner(Result(80, 70), data));
    data.Season->MatchDay = data.Season->TotalMatchDays();
    data.Season->GeneratePlayoffSeries();
    // The quarter-finals now exist but are undecided, so there is still no winner to name.
    EXPECT_FALSE(game.GetPlayoffWinner(Result(80, 70), data));
    DecideForFirstTeams(*data.Season->QuoterFinalSeries);
    EXPECT_EQ(game.GetPlayoffWinner(Result(80, 70), data), "T1");
    EXPECT_EQ(game.GetPlayoffLooser(Result(80, 70), data), "T8");
    // The series must be decided before a name is given, but the name comes from the match result:
    // T1 has won the series 4:3, and a 70:80 result still names T8.
    EXPECT_EQ(game.GetPlayoffWinner(Result(70, 80), data), "T8");
}

} // namespace
