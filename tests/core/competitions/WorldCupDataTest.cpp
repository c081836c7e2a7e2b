/*
 * Plays the World Cup from the draw to the final and checks the tables, pairings and saved state
 * on the way. A cup moves on in pairs of calls: GenerateNextGame picks the user's game and draws a
 * knock-out round when its turn comes, then SimulateRound enters the user's score and plays the
 * round's other games. The order is three group rounds, both semi-finals in one round, the bronze
 * game and the final. Further tests cover the score range of simulated games, the repair of
 * careers without a drawn cup, and the save format.
 */
#include "CompetitionFixtures.h"

#include "core/career/GameData.h"
#include "core/career/GameDataSerializer.h"
#include "core/career/ScoreScale.h"
#include "core/competitions/TournamentWinner.h"
#include "core/progress/LevelManager.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace Core;
using CompetitionFixtures::Result;

GameInfo Game(const std::string& home, const std::string& away) {
    return CompetitionFixtures::Game(home, away, GameType::WorldCup);
}

bool IsStrong(const std::string& team) {
    const auto strong = WorldCupData::StrongTeams();
    return std::find(strong.begin(), strong.end(), team) != strong.end();
}

// A team that is not in group A is taken to be in group B without a check, so pass a team of this
// cup. The reference points into the cup and lasts as long as its group does.
const WorldCupGroup& GroupOf(const WorldCupData& cup, const std::string& team) {
    const auto a = cup.GroupA->GetTeams();
    return std::find(a.begin(), a.end(), team) != a.end() ? *cup.GroupA : *cup.GroupB;
}

class WorldCupDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeding comes before the draw, so that groups and simulated scores are the same on each
        // run.
        Engine::Random::Seed(11);
        cup.StartWorldCup(2031);
    }

    // One cup round the way the end of a match plays it; the user's home side wins.
    WorldCupData::TeamPair PlayRound(bool homeWins = true) {
        // Not a plain query: after the group stage this call also creates the semi-finals, the
        // bronze game or the final in the cup.
        auto teams = cup.GenerateNextGame(nullptr);
        cup.SimulateRound(homeWins ? Result(90, 80) : Result(80, 90), Game(teams.first, teams.second));
        return teams;
    }

    WorldCupData cup;
};

TEST_F(WorldCupDataTest, EachGroupHoldsTwoStrongTeamsFirstAndTwoWeakTeams) {
    for (int draw = 0; draw < 50; ++draw) {
        cup.StartWorldCup(2031 + draw);
        EXPECT_EQ(cup.Year, 2031 + draw);
        std::set<std::string> all;
        for (const WorldCupGroup* group : {cup.GroupA.get(), cup.GroupB.get()}) {
            const auto teams = group->GetTeams();
            // Must stop the test on a wrong size, since the lines below index up to 3.
            ASSERT_EQ(teams.size(), 4u);
            EXPECT_TRUE(IsStrong(teams[0]) && IsStrong(teams[1]));
            EXPECT_FALSE(IsStrong(teams[2]) || IsStrong(teams[3]));
            EXPECT_EQ(*group->Points, (std::vector<int32_t>{0, 0, 0, 0}));
            EXPECT_EQ(group->TotalGames, 0);
            all.insert(teams.begin(), teams.end());
        }
        // Four teams from each group make eight different ones only if no team was drawn into
        // both.
        EXPECT_EQ(all.size(), 8u);
        EXPECT_FALSE(cup.SemiFinalRound || cup.BronzeMedalGame || cup.FinalGame);
    }
}

TEST_F(WorldCupDataTest, TheUsersGroupGamesFollowTheFixedPairs) {
    auto first = PlayRound();
    EXPECT_TRUE(IsStrong(first.first) && IsStrong(first.second)) << "round 1: the two strong teams of a group";
    const auto ta = cup.GroupA->GetTeams();
    const auto tb = cup.GroupB->GetTeams();
    // Starts at 1 because PlayRound above has already played the first round.
    for (int round = 1; round < 3; ++round) {
        auto [home, away] = cup.GenerateNextGame(nullptr);
        const auto teams = GroupOf(cup, home).GetTeams();
        // By place in the drawing order, the second round is 1 against 3 and the third is 0
        // against 2, after 0 against 1 in the first.
        if (round == 1) {
            EXPECT_EQ(home, teams[1]);
            EXPECT_EQ(away, teams[3]);
        } else {
            EXPECT_EQ(home, teams[0]);
            EXPECT_EQ(away, teams[2]);
        }
        cup.SimulateRound(Result(90, 80), Game(home, away));
    }
    EXPECT_EQ(cup.GroupA->GetTeams(), ta) << "the drawing order never changes";
    EXPECT_EQ(cup.GroupB->GetTeams(), tb);
}

TEST_F(WorldCupDataTest, EveryGroupRoundAwardsThreePointsPerGame) {
    for (int round = 1; round <= 3; ++round) {
        auto [home, away] = PlayRound();
        for (const WorldCupGroup* group : {cup.GroupA.get(), cup.GroupB.get()}) {
            EXPECT_EQ(group->TotalGames, round);
            int32_t sum = 0;
            for (int32_t p : *group->Points) {
                // A win gives 3 points and there are no ties, so each total is a multiple of 3.
                EXPECT_EQ(p % 3, 0);
                sum += p;
            }
            // Each group plays two games a round, worth 3 points each: 6 after the first round, 12
            // after the second, 18 after the third.
            EXPECT_EQ(sum, 6 * round);
        }
        EXPECT_GE(GroupOf(cup, home).GetPoints(home), 3) << "the user's home side won";
    }
    EXPECT_TRUE(cup.GroupA->IsCompleted() && cup.GroupB->IsCompleted());
}

TEST_F(WorldCupDataTest, SemiFinalsPairTheGroupsCrosswiseAndTiesKeepTheDrawingOrder) {
    // Group points set by hand: in A the drawing order breaks the tie at the top.
    *cup.GroupA->Points = {6, 6, 3, 3};
    *cup.GroupB->Points = {0, 9, 6, 3};
    // Three games mark a group as completed, which makes the next GenerateNextGame draw the
    // semi-finals.
    cup.GroupA->TotalGames = cup.GroupB->TotalGames = 3;
    const auto a = cup.GroupA->GetTeams();
    const auto b = cup.GroupB->GetTeams();
    // Points share the index of GetTeams. In A, teams 0 and 1 tie on 6 and keep their order; in B,
    // team 1 leads with 9 and team 2 follows with 6. The result lists A's two before B's two.
    EXPECT_EQ(cup.GetTeamsAfterGroupRound(2), (std::vector<std::string>{a[0], a[1], b[1], b[2]}));
    auto [home, away] = cup.GenerateNextGame(nullptr);
    ASSERT_TRUE(cup.SemiFinalRound);
    ASSERT_EQ(cup.SemiFinalRound->size(), 2u);
    const auto& sf = *cup.SemiFinalRound;
    EXPECT_EQ(*sf[0]->FirstTeam, a[0]); // first of A against second of B
    EXPECT_EQ(*sf[0]->SecondTeam, b[2]);
    EXPECT_EQ(*sf[1]->FirstTeam, a[1]); // second of A against first of B
    EXPECT_EQ(*sf[1]->SecondTeam, b[1]);
    // The user may be given either semi-final, so both are accepted, but home and away must follow
    // the order within the pair.
    EXPECT_TRUE((home == *sf[0]->FirstTeam && away == *sf[0]->SecondTeam) ||
                (home == *sf[1]->FirstTeam && away == *sf[1]->SecondTeam));
}

TEST_F(WorldCupDataTest, TheBronzeGameComesBeforeTheFinalAndTheFinalEndsTheCup) {
    for (int round = 0; round < 3; ++round)
        PlayRound();
    // The away side wins this one 90 to 80, so a result entered the wrong way round would show.
    auto semi = PlayRound(false);
    ASSERT_TRUE(cup.SemiFinalRound);
    EXPECT_TRUE(WorldCupData::IsRoundComplete(cup.SemiFinalRound)) << "both semi-finals in one round";
    const auto& sf = *cup.SemiFinalRound;
    // The user's game can be either of the two, so it is found by its home team.
    const auto mine = *sf[0]->FirstTeam == semi.first ? sf[0] : sf[1];
    EXPECT_EQ(mine->GetWinner(), semi.second) << "the user's semi-final has the user's score";
    EXPECT_EQ(mine->FirstTeamGoals, 80);
    EXPECT_EQ(mine->SecondTeamGoals, 90);

    auto bronze = cup.GenerateNextGame(nullptr);
    ASSERT_TRUE(cup.BronzeMedalGame);
    EXPECT_FALSE(cup.FinalGame) << "the final is drawn after the bronze game";
    // The bronze pair keeps the order of the semi-finals: the loser of the first is at home, the
    // loser of the second away. The final below does the same with the winners.
    EXPECT_EQ(bronze, (WorldCupData::TeamPair{sf[0]->GetLooser(), sf[1]->GetLooser()}));
    cup.SimulateRound(Result(70, 75), Game(bronze.first, bronze.second));
    EXPECT_TRUE(cup.BronzeMedalGame->IsCompleted());

    auto final = cup.GenerateNextGame(nullptr);
    ASSERT_TRUE(cup.FinalGame);
    EXPECT_EQ(final, (WorldCupData::TeamPair{sf[0]->GetWinner(), sf[1]->GetWinner()}));
    EXPECT_FALSE(cup.IsCompleted());
    // Status and game are kept in variables because the winner lookup at the end needs the same
    // pair that was played.
    const auto finalStatus = Result(70, 75);
    const GameInfo finalGame = Game(final.first, final.second);
    cup.SimulateRound(finalStatus, finalGame);
    EXPECT_TRUE(cup.IsCompleted());
    EXPECT_EQ(cup.FinalGame->GetWinner(), final.second);

    // The banner names the away team that won the final.
    GameData data;
    *data.WorldCup = cup;
    EXPECT_EQ(TryGetTournamentWinner(finalGame, finalStatus, data), final.second);
    EXPECT_TRUE(data.IsGameFinished());
}

TEST_F(WorldCupDataTest, ARegularCupGameNamesNoWinner) {
    GameData data;
    *data.WorldCup = cup;
    const GameInfo game = Game(*cup.GroupA->GetTeams().begin(), cup.GroupA->GetTeams()[1]);
    // The cup is freshly drawn and this is a group game, so a win in it decides no tournament.
    EXPECT_FALSE(TryGetTournamentWinner(game, Result(90, 80), data));
}

TEST_F(WorldCupDataTest, KnockOutGamesWithoutASemiFinalRoundCannotBeChosen) {
    cup.GroupA->TotalGames = cup.GroupB->TotalGames = 3;
    // The optional now holds a list, but an empty one. The round counts as drawn, no game can be
    // picked from it, and the call has to throw.
    cup.SemiFinalRound.emplace();
    EXPECT_THROW(cup.GenerateNextGame(nullptr), std::logic_error);
}

// Simulated games are on the scale of the refereed ones, and every winner and margin of it comes up.
TEST_F(WorldCupDataTest, SimulatedGamesScoreOnTheMatchEnginesScaleWithoutATie) {
    // Ordered sets, so the first and last elements are the smallest and largest values seen.
    std::set<int> winners, margins;
    for (int i = 0; i < 2000; ++i) {
        auto [first, second] = WorldCupData::SimulateGame("USA_TEAM", "CHINA_TEAM");
        winners.insert(std::max(first, second));
        margins.insert(std::abs(first - second));
    }
    EXPECT_EQ(*winners.begin(), ScoreScale::WinnerMin);
    EXPECT_EQ(*winners.rbegin(), ScoreScale::WinnerMax - 1);
    // The winner's score runs from WinnerMin up to but not including WinnerMax. This many
    // different values within those ends means that none is left out.
    EXPECT_EQ(int(winners.size()), ScoreScale::WinnerMax - ScoreScale::WinnerMin);
    // The margin is taken without its sign, so a smallest value of 1 rules out a tie.
    EXPECT_EQ(*margins.begin(), 1);
    EXPECT_EQ(*margins.rbegin(), ScoreScale::MarginMax - 1);
}

TEST_F(WorldCupDataTest, PlayoffGamesReportWinnerAndLoserOnlyOncePlayed) {
    // With 0 to 0 a game counts as not played, and winner and loser are then empty strings.
    WorldCupPlayoffRound game{"USA_TEAM", "CHINA_TEAM", 0, 0};
    EXPECT_FALSE(game.IsCompleted());
    EXPECT_EQ(game.GetWinner(), "");
    EXPECT_EQ(game.GetLooser(), "");
    // One side's score above zero is enough to make the game count as played.
    game.SecondTeamGoals = 3;
    EXPECT_EQ(game.GetWinner(), "CHINA_TEAM");
    EXPECT_EQ(game.GetLooser(), "USA_TEAM");
}

// A level-5 career whose cup was never drawn (a repaired old save) gets one for its next game.
TEST_F(WorldCupDataTest, TheNextCupGameOfAnUndrawnCupDrawsItFirst) {
    GameData data;
    data.Player->Level = 5;
    data.Season->Year = 2034;
    // A newly made cup has no groups drawn; generating the next game has to notice that and take
    // the year from the season.
    data.WorldCup = std::make_shared<WorldCupData>();
    auto game = LevelManager::GenerateNextGame(data, nullptr);
    EXPECT_EQ(game->Type, GameType::WorldCup);
    EXPECT_EQ(data.WorldCup->Year, 2034);
    EXPECT_TRUE(IsStrong(*game->HomeTeam) && IsStrong(*game->AwayTeam));
}

TEST_F(WorldCupDataTest, ARepairedTopLevelCareerGetsADrawnCup) {
    // A missing cup is replaced at both levels, but drawn only at level 5, where it is played. At
    // level 4 it stays undrawn with year 0.
    for (int32_t level : {4, 5}) {
        GameData data;
        data.Player->Level = level;
        data.Season->Year = 2036;
        data.WorldCup.reset();
        data.Fix(nullptr);
        ASSERT_TRUE(data.WorldCup);
        EXPECT_EQ(data.WorldCup->IsDrawn(), level == 5) << level;
        EXPECT_EQ(data.WorldCup->Year, level == 5 ? 2036 : 0) << level;
    }
}

TEST_F(WorldCupDataTest, ASaveKeepsTheGroupsAndTheKnockOutGames) {
    // Three group rounds and the semi-finals. The call after the loop draws the bronze game
    // without playing it, so the save holds finished, open and absent rounds at once.
    for (int round = 0; round < 4; ++round)
        PlayRound();
    cup.GenerateNextGame(nullptr);
    GameData data;
    *data.WorldCup = cup;
    auto back = GameDataSerializer::Read(GameDataSerializer::Write(data));
    const WorldCupData& saved = *back->WorldCup;
    EXPECT_EQ(saved.Year, 2031);
    // The ordered list depends on the points, so this also shows that the points of group A
    // survived.
    EXPECT_EQ(saved.GroupA->GetOrderedTeams(), cup.GroupA->GetOrderedTeams());
    EXPECT_EQ(saved.GroupB->GetTeams(), cup.GroupB->GetTeams());
    EXPECT_EQ(saved.GroupB->TotalGames, 3);
    ASSERT_TRUE(saved.SemiFinalRound && saved.BronzeMedalGame);
    EXPECT_EQ(WorldCupData::GetPlayoffRoundWinners(saved.SemiFinalRound),
              WorldCupData::GetPlayoffRoundWinners(cup.SemiFinalRound));
    EXPECT_EQ(*saved.BronzeMedalGame->FirstTeam, *cup.BronzeMedalGame->FirstTeam);
    // An absent round must come back absent, or the loaded cup would seem to have drawn its final
    // already.
    EXPECT_FALSE(saved.FinalGame);
}

} // namespace
