/*
 * Tests the rules that tie a career's level to its points goal, kind of match, league and next
 * opponents, the audience drawn for each kind of match, and the scoring of a match's decisions.
 * GetPoints scores one situation against a level's table, and UpdateProgressAfterGame adds up a
 * match at the level found in the store and puts the sum into the result's PointsDelta. Draws are
 * seeded and repeated, so ranges and exclusions are tested over many games. GetLevelInfo and
 * GetGameType throw for an unknown level, whereas GetValueBasedOnLevel falls back on its last
 * value.
 */
#include "ProgressFixtures.h"

#include "core/career/GameDataController.h"
#include "core/competitions/TeamsManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/progress/GameDataUtil.h"
#include "core/progress/LevelManager.h"
#include "core/progress/ProgressLevelManager.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace Core;
using namespace ProgressFixtures;

TEST(LevelManagerTest, TheLevelTableHasAGoalPerLevelAndNoneAtTheTop) {
    const LevelManager levels;
    // Indexed by level - 1. The -1 stands for having no next level, and IsHighestLevel must be
    // true for that level alone.
    const int goals[] = {100, 200, 300, 400, -1};
    for (int level = 1; level <= 5; ++level) {
        const LevelInfo info = levels.GetLevelInfo(level);
        EXPECT_EQ(info.PointsToNextLevel, goals[level - 1]);
        EXPECT_EQ(info.IsHighestLevel(), level == 5);
        EXPECT_FALSE(info.Description.empty());
    }
    EXPECT_NE(levels.GetLevelInfo(2).Description.find("200"), std::string::npos) << "the goal is in the text";
    for (int level : {0, 6, -1})
        EXPECT_THROW(levels.GetLevelInfo(level), std::out_of_range) << level;
    try {
        levels.GetLevelInfo(9);
    } catch (const std::out_of_range& error) {
        // The message is nothing but the name of the rejected argument.
        EXPECT_STREQ(error.what(), "level");
    }
}

// Points of one situation by its heaviest foul (plain, personal, technical, disqualifying) and grade.
struct PointsCase {
    int level;
    // Each array is indexed by grade: correct, slightly wrong, completely wrong. The test's grades
    // array has to keep the same order.
    std::array<int, 3> plain, personal, technical, disqualifying;
};

class PointsPerDecisionTest : public ::testing::TestWithParam<PointsCase> {};

TEST_P(PointsPerDecisionTest, EachFoulClassAndGrade) {
    const PointsCase& c = GetParam();
    const LevelInfo info = LevelManager::GetLevelTable(c.level);
    const Grade grades[] = {Grade::Correct, Grade::SlightlyWrong, Grade::CompletelyWrong};
    for (int g = 0; g < 3; ++g) {
        const Grade grade = grades[g];
        EXPECT_EQ(ProgressLevelManager::GetPoints(Situation(grade), info), c.plain[g]);
        EXPECT_EQ(ProgressLevelManager::GetPoints(Situation(grade, {None(), P()}), info), c.personal[g]);
        // The entry that decides comes first here and last in the lines before and after, so the
        // heaviest foul must win wherever it stands.
        EXPECT_EQ(ProgressLevelManager::GetPoints(Situation(grade, {T(), P()}), info), c.technical[g]);
        // At level 1 a correct decision gives 20, not the 30 that adding the technical and
        // disqualifying columns would make.
        EXPECT_EQ(ProgressLevelManager::GetPoints(Situation(grade, {P(), {false, true, true}}), info),
                  c.disqualifying[g])
            << "technical and disqualifying score in the disqualifying column only";
    }
}

// The rewards for a correct decision are 3, 5, 10 and 20 at all levels; only the penalties grow. A
// completely wrong plain situation, for example, costs 2 points at level 1, 5 at level 2 and 10
// from level 3 on.
INSTANTIATE_TEST_SUITE_P(Levels, PointsPerDecisionTest,
                         ::testing::Values(PointsCase{1, {3, -1, -2}, {5, -2, -3}, {10, -5, -10}, {20, -10, -20}},
                                           PointsCase{2, {3, -3, -5}, {5, -5, -10}, {10, -5, -10}, {20, -10, -20}},
                                           PointsCase{3, {3, -5, -10}, {5, -10, -15}, {10, -5, -10}, {20, -10, -20}},
                                           PointsCase{4, {3, -5, -10}, {5, -10, -15}, {10, -15, -20}, {20, -10, -20}},
                                           PointsCase{5, {3, -5, -10}, {5, -10, -15}, {10, -15, -20}, {20, -20, -30}}));

TEST(ProgressLevelManagerTest, AMatchSumsItsSituationsIgnoredOnesIncluded) {
    GameDataController store;
    store.Data = Career(1);
    // An ignored travelling (S), a shooting foul with a personal foul (C), a fight with two disqualifications (C),
    // an offensive foul disqualified wrongly (W), a technical foul (C).
    MatchResult status = Status({Situation(Grade::SlightlyWrong, {}, true), Situation(Grade::Correct, {P(), None()}),
                                 Situation(Grade::Correct, {D(), D()}), Situation(Grade::CompletelyWrong, {D()}),
                                 Situation(Grade::Correct, {T()})});
    // In the order of the situations above, level 1 gives -1 + 5 + 20 - 20 + 10 = 14. The ignored
    // situation still costs its point, and two disqualifications in one fight score 20 once. At
    // level 5 the sum is -5 + 5 + 20 - 30 + 10 = 0.
    const int expected[] = {14, 12, 10, 10, 0};
    for (int level = 1; level <= 5; ++level) {
        store.Data->Player->Level = level;
        const ProgressLevelManager progress(&store, nullptr);
        // The same status goes through all five levels and each expected value stands alone, so
        // PointsDelta must be overwritten and not added to.
        progress.UpdateProgressAfterGame(status);
        EXPECT_EQ(status.PointsDelta, expected[level - 1]) << level;
    }
    MatchResult empty = Status({}, 3.5f, 7);
    const ProgressLevelManager none(&store, nullptr);
    none.UpdateProgressAfterGame(empty);
    EXPECT_EQ(empty.PointsDelta, 0) << "no decisions, no points";
    EXPECT_FLOAT_EQ(empty.RefereeRate, 3.5f) << "the rating comes with the match";
}

TEST(LevelManagerTest, TheGameTypeFollowsTheLevelAndTheCup) {
    auto data = Career(1);
    // Indexed by level - 1, like the goals above.
    const GameType types[] = {GameType::Street, GameType::Division3, GameType::Division2, GameType::Division1,
                              GameType::WorldCup};
    for (int level = 1; level <= 5; ++level) {
        data->Player->Level = level;
        EXPECT_EQ(LevelManager::GetGameType(*data), types[level - 1]) << level;
    }
    // A final with a score, here 90:91, counts as played. The level is still 5, but the cup is
    // over and the career returns to Division1.
    data->WorldCup->FinalGame = std::make_shared<WorldCupPlayoffRound>(WorldCupPlayoffRound{"A", "B", 90, 91});
    EXPECT_EQ(LevelManager::GetGameType(*data), GameType::Division1) << "after the cup final";
    data->Player->Level = 7;
    EXPECT_THROW(LevelManager::GetGameType(*data), std::out_of_range);
}

TEST(LevelManagerTest, TheAudienceIsDrawnInItsRangeAndRoundedToItsStep) {
    struct Case {
        GameType type;
        // Both bounds are included, and each permitted value is a multiple of step.
        int from, to, step;
    };
    Engine::Random::Seed(3);
    for (const Case& c : {Case{GameType::Street, 10, 90, 10}, Case{GameType::Division3, 100, 900, 100},
                          Case{GameType::Division2, 1000, 4000, 1000}, Case{GameType::Division1, 10000, 19000, 1000},
                          Case{GameType::WorldCup, 15000, 19000, 1000}}) {
        std::set<int> seen;
        // No type has more than ten possible values, so 400 draws leave very little chance of
        // missing one, and the fixed seed makes the outcome repeat.
        for (int i = 0; i < 400; ++i) {
            const int viewers = LevelManager::GetViewers(c.type);
            EXPECT_GE(viewers, c.from);
            EXPECT_LE(viewers, c.to);
            EXPECT_EQ(viewers % c.step, 0);
            seen.insert(viewers);
        }
        // For the street that is (90 - 10) / 10 + 1 = 9 different values.
        EXPECT_EQ(int(seen.size()), (c.to - c.from) / c.step + 1) << "every value occurs";
    }
    // The cast makes a game type that has no audience range.
    EXPECT_THROW(LevelManager::GetViewers(static_cast<GameType>(5)), std::out_of_range);
}

TEST(LevelManagerTest, EachLevelHasItsLeague) {
    const LevelManager levels;
    EXPECT_EQ(LevelManager::GetLeagueTag(1, Region::America), "street");
    EXPECT_EQ(LevelManager::GetLeagueTag(2, Region::America), "league3_america");
    EXPECT_EQ(LevelManager::GetLeagueTag(3, Region::America), "league2_america");
    EXPECT_EQ(LevelManager::GetLeagueTag(4, Region::America), "league1_america");
    // Levels 4 and 5 share a league, so the highest level has no tag of its own.
    EXPECT_EQ(LevelManager::GetLeagueTag(5, Region::America), "league1_america");
    EXPECT_EQ(levels.GetAllTeamsInLeague(5, Region::America), levels.GetAllTeamsInLeague(4, Region::America));
    EXPECT_THROW(LevelManager::GetRegionSuffix(static_cast<Region>(1)), std::out_of_range);
}

TEST(LevelManagerTest, TheNextGameHasTwoTeamsOfTheLeagueInDifferentColours) {
    Engine::Random::Seed(5);
    const LevelManager levels;
    for (int level = 1; level <= 5; ++level) {
        auto data = Career(level);
        const auto league = levels.GetAllTeamsInLeague(level, Region::America);
        // Keeps the previous game alive while its raw pointer is passed to the next call. It is
        // null on the first round, so a career without an earlier game is covered too.
        std::shared_ptr<GameInfo> last;
        for (int i = 0; i < 40; ++i) {
            auto game = LevelManager::GenerateNextGame(*data, last.get());
            EXPECT_EQ(game->Type, LevelManager::GetGameType(*data));
            // The colours must differ in each draw, as they are what tells the two teams apart.
            EXPECT_NE(game->HomeTeamColor, game->AwayTeamColor);
            EXPECT_NE(*game->HomeTeam, *game->AwayTeam);
            // Level 5 plays cup games, while its league list is the one of level 4, so membership
            // is asked only below it.
            if (level < 5) {
                EXPECT_NE(std::find(league.begin(), league.end(), *game->HomeTeam), league.end());
                EXPECT_NE(std::find(league.begin(), league.end(), *game->AwayTeam), league.end());
            }
            last = game;
        }
    }
}

TEST(LevelManagerTest, FixedColoursKeepTheTwoTeamsApart) {
    // Both wear blue first: the away team takes its second colour.
    EXPECT_EQ(TeamsManager::TryGetPredefinedColor("UTAH_TEAM"), TeamColor::Blue);
    // The second argument is the colour the other team already wears. Blue is taken here, so the
    // answer is black.
    EXPECT_EQ(TeamsManager::TryGetPredefinedColor("SACRAMENTO_TEAM", TeamColor::Blue), TeamColor::Black);
    EXPECT_EQ(TeamsManager::TryGetPredefinedColor("PHOENIX_TEAM", TeamColor::White), TeamColor::Red);
}

TEST(GameDataUtilTest, ValuesByLevelFallBackOnTheLast) {
    // Six values serve five levels. The sixth is the fallback, so levels 0 and 7 both give 60 and
    // do not read outside the array.
    const std::array<int, 6> values{10, 20, 30, 40, 50, 60};
    EXPECT_EQ(GameDataUtil::GetValueBasedOnLevel(1, values), 10);
    EXPECT_EQ(GameDataUtil::GetValueBasedOnLevel(5, values), 50);
    EXPECT_EQ(GameDataUtil::GetValueBasedOnLevel(0, values), 60);
    EXPECT_EQ(GameDataUtil::GetValueBasedOnLevel(7, values), 60);
    EXPECT_TRUE(GameDataUtil::IsSeasonGame(GameType::Street));
    EXPECT_TRUE(GameDataUtil::IsSeasonGame(GameType::Division1));
    EXPECT_FALSE(GameDataUtil::IsSeasonGame(GameType::WorldCup));
}

} // namespace
