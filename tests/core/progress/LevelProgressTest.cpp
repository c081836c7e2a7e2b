/*
 * Checks how a career moves between levels, seasons and cups as matches add or take points. The
 * tests build a career with the fixture helpers, set the few fields that matter, pass points
 * through UpdateProgress or ProcessGameEnd, and let CareerStep or a direct level change act on the
 * result. With a last argument of false, UpdateProgress leaves the level alone, and the step that
 * follows decides about level, season and cup, so the order of the two calls matters. The last
 * test sends a career through the serializer after a step and compares both sides.
 */
#include "ProgressFixtures.h"

#include "core/career/GameDataSerializer.h"
#include "core/progress/CareerStep.h"
#include "core/progress/GameDataUtil.h"
#include "core/progress/LevelManager.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

using namespace Core;
using namespace ProgressFixtures;

// Seeds the generator before each test, so what a test draws does not depend on the tests that ran
// before it. GoogleTest builds a new fixture object per test, which also gives each one its own
// LevelManager.
class LevelProgressTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Random::Seed(21); }
    LevelManager levels;
};

// The career from one match to the next: the points of the match, then the step after its review.
struct StepCase {
    const char* name;
    // maxLevel is the highest level before the match and also the lower bound for it after the
    // step.
    int32_t level, maxLevel, points;
    bool seasonCompleted;
    int32_t matchPoints;
    // The points between the two calls. They may be negative here, as 10 with a match of -30 gives
    // -20, because the step and not the match turns them into a level drop or a zero.
    int32_t pointsAfterMatch;
    CareerStepResult step;
    int32_t levelAfter, pointsAfter;
    // newSeason and nextYear are separate because a level drop in the middle of a season starts a
    // new season in the same year.
    bool newSeason, nextYear, newCup, seasonAchievement;
};

class CareerStepTest : public LevelProgressTest, public ::testing::WithParamInterface<StepCase> {};

// Runs the two halves of a match's end in order and checks the state after each. The first half
// must leave the level as it was, even when the points reach the goal or fall below zero.
TEST_P(CareerStepTest, PointsThenTheStepAfterTheReview) {
    const StepCase& c = GetParam();
    auto data = Career(c.level, c.points);
    data->Player->MaxAchievedLevel = c.maxLevel;
    // A cup has to exist beforehand, so that a replaced group can be told from a kept one further
    // down.
    data->WorldCup->StartWorldCup(1999);
    // Another day than 1, so that a match day of 1 after the step can only come from a new season.
    data->Season->MatchDay = 5;
    if (c.seasonCompleted) CompleteSeason(*data);
    const auto season = data->Season->Year;
    // Remembers which group object the cup holds. The later comparison asks whether it was
    // replaced, not whether its teams differ.
    const auto cupGroup = data->WorldCup->GroupA;

    data->UpdateProgress(c.matchPoints, &levels, false);
    EXPECT_EQ(data->Player->Points, c.pointsAfterMatch);
    EXPECT_EQ(data->Player->Level, c.level) << "the level never changes with the match's points";

    EXPECT_EQ(CareerStep::Apply(*data, &levels), c.step);
    EXPECT_EQ(data->Player->Level, c.levelAfter);
    EXPECT_EQ(data->Player->Points, c.pointsAfter);
    EXPECT_EQ(data->Season->MatchDay == 1, c.newSeason);
    EXPECT_EQ(data->Season->Year, season + (c.nextYear ? 1 : 0)) << "only a finished season moves the year on";
    EXPECT_EQ(data->WorldCup->GroupA != cupGroup, c.newCup);
    if (c.newCup) {
        EXPECT_EQ(data->WorldCup->Year, data->Season->Year) << "the cup carries the new season's year";
    }
    EXPECT_EQ(data->Achievements->CompleteSeason->IsUnlocked, c.seasonAchievement);
    EXPECT_GE(data->Player->MaxAchievedLevel, c.maxLevel) << "the highest level never falls";
    if (c.newSeason) {
        // The league must belong to the level after the step. For the case that rises from level 2
        // to 3, the teams of level 2 would be wrong.
        EXPECT_EQ(data->Season->GetTeams(), levels.GetAllTeamsInLeague(c.levelAfter, Region::America));
    }
}

// At level 1 the goal is 100, so 95 + 12 = 107 is cut to 100, while at level 5 nothing is cut and
// 1000 + 30 gives 1030. Negative points come before a completed season: at level 2, 10 - 20 = -10
// leads to level 1 with 0 points and the next year, but without a new cup or the season
// achievement. A completed season at the goal moves up without an offer.
INSTANTIATE_TEST_SUITE_P(Steps, CareerStepTest,
                         ::testing::Values(StepCase{"UpToTheGoalOffersTheLevelUp", 1, 1, 95, false, 12, 100,
                                                    CareerStepResult::LevelUpOffer, 1, 100, false, false, false, false},
                                           StepCase{"APoorMatchAtLevelOneKeepsTheSeason", 1, 1, 10, false, -30, -20,
                                                    CareerStepResult::NextGame, 1, 0, false, false, false, false},
                                           StepCase{"APoorLastMatchAtLevelOneStartsTheNextSeason", 1, 1, 10, true, -30,
                                                    -20, CareerStepResult::NextGame, 1, 0, true, true, false, false},
                                           StepCase{"NegativePointsDropALevelInTheSameYear", 3, 3, 5, false, -10, -5,
                                                    CareerStepResult::NextGame, 2, 0, true, false, false, false},
                                           StepCase{"ACompletedSeasonAtTheGoalLevelsUp", 2, 2, 200, true, 0, 200,
                                                    CareerStepResult::NextGame, 3, 0, true, true, true, true},
                                           StepCase{"ACompletedSeasonBelowTheGoalStartsAgain", 2, 2, 150, true, 10, 160,
                                                    CareerStepResult::NextGame, 2, 160, true, true, true, true},
                                           StepCase{"NegativePointsInTheLastMatchOnlyDropTheLevel", 2, 2, 10, true, -20,
                                                    -10, CareerStepResult::NextGame, 1, 0, true, true, false, false},
                                           StepCase{"NothingBelowTheGoal", 4, 4, 390, false, 5, 395,
                                                    CareerStepResult::NextGame, 4, 395, false, false, false, false},
                                           StepCase{"NoCapAtTheTop", 5, 5, 1000, false, 30, 1030,
                                                    CareerStepResult::NextGame, 5, 1030, false, false, false, false},
                                           StepCase{"ACompletedSeasonAtTheTopDrawsSeasonAndCup", 5, 5, 1000, true, 30,
                                                    1030, CareerStepResult::NextGame, 5, 1030, true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelProgressTest, ANegativeCupFinalLeavesTheChampionAtTheTop) {
    auto data = Career(5, 20);
    data->WorldCup->StartWorldCup(1999);
    // Has to run before the final is stored. A finished career takes no more points, so in the
    // other order they would stay at 20 instead of falling to -40.
    data->UpdateProgress(-60, &levels, false);
    ASSERT_LT(data->Player->Points, 0);
    // The final's result is stored after its points: the cup is won, the career's goal reached.
    data->WorldCup->FinalGame = std::make_shared<WorldCupPlayoffRound>();
    data->WorldCup->FinalGame->FirstTeam = "USA_TEAM";
    data->WorldCup->FinalGame->SecondTeam = "SPAIN_TEAM";
    data->WorldCup->FinalGame->FirstTeamGoals = 3;
    ASSERT_TRUE(data->IsGameFinished());
    // Below zero a career at level 3 drops to level 2, but with the cup won the level stays 5 and
    // the points go from -40 to 0.
    EXPECT_EQ(CareerStep::Apply(*data, &levels), CareerStepResult::NextGame);
    EXPECT_EQ(data->Player->Level, 5);
    EXPECT_EQ(data->Player->Points, 0);
}

TEST_F(LevelProgressTest, TakingTheOfferMovesUpAndContinuingKeepsTheGoal) {
    auto data = Career(1, 100);
    const int32_t year = data->Season->Year;
    ASSERT_EQ(CareerStep::Apply(*data, &levels), CareerStepResult::LevelUpOffer);
    // Refusing the offer leaves the points at the goal. The next match makes 100 + 20 = 120, cut
    // back to 100, which is why the same offer comes again.
    CareerStep::ContinueCurrentSeason(*data);
    EXPECT_EQ(data->Player->Points, 100);
    data->UpdateProgress(20, &levels, false);
    EXPECT_EQ(data->Player->Points, 100) << "capped at the goal while the season runs";
    EXPECT_EQ(CareerStep::Apply(*data, &levels), CareerStepResult::LevelUpOffer) << "the offer returns";

    // Set to true so that the reset by the level-up can be seen.
    data->Player->IsLevelProgressViewed = true;
    CareerStep::TakeLevelUp(*data, &levels);
    const PlayerData& p = *data->Player;
    EXPECT_EQ(p.Level, 2);
    EXPECT_EQ(p.Points, 0);
    EXPECT_EQ(p.MaxAchievedLevel, 2);
    EXPECT_EQ(p.Status, RefereeStatus::Novice);
    EXPECT_FALSE(p.IsLevelProgressViewed);
    EXPECT_EQ(data->Season->Year, year) << "a level taken in the middle of a season keeps its year";
    EXPECT_EQ(data->WorldCup->Year, year);
    EXPECT_EQ(LevelManager::GetGameType(*data), GameType::Division3);
}

// Calls LevelDown directly, without a match or a step. The points go from -5 to 0 rather than
// being carried over, and what the career earned at its highest level stays.
TEST_F(LevelProgressTest, ALevelDropKeepsStatusHighestLevelAndCup) {
    auto data = Career(4, -5);
    data->Player->MaxAchievedLevel = 4;
    data->Player->Status = RefereeStatus::Professional;
    data->Player->IsLevelProgressViewed = true;
    // 2040 is a marker: a cup started again by the drop would show another group or another year.
    data->WorldCup->StartWorldCup(2040);
    auto cup = data->WorldCup->GroupA;
    data->LevelDown(&levels);
    EXPECT_EQ(data->Player->Level, 3);
    EXPECT_EQ(data->Player->Points, 0);
    EXPECT_EQ(data->Player->MaxAchievedLevel, 4);
    EXPECT_EQ(data->Player->Status, RefereeStatus::Professional);
    EXPECT_FALSE(data->Player->IsLevelProgressViewed);
    EXPECT_EQ(data->WorldCup->GroupA, cup);
    EXPECT_EQ(data->WorldCup->Year, 2040);
}

// With a last argument of true the level moves inside UpdateProgress. 190 + 15 = 205 passes the
// goal of 200 and gives level 3 with 0 points, so the 5 extra points are lost; -1 then leads back
// to level 2, again with 0.
TEST_F(LevelProgressTest, ChangeLevelMovesAtOnce) {
    auto data = Career(2, 190);
    data->UpdateProgress(15, &levels, true);
    EXPECT_EQ(data->Player->Level, 3);
    EXPECT_EQ(data->Player->Points, 0);
    data->UpdateProgress(-1, &levels, true);
    EXPECT_EQ(data->Player->Level, 2);
    EXPECT_EQ(data->Player->Points, 0);
}

// A cup final decided 80 to 79 is enough to finish the career. The 25 points are dropped, and the
// next game is a Division1 game although the level is 5.
TEST_F(LevelProgressTest, AFinishedCareerEarnsNoMorePoints) {
    auto data = Career(5, 40);
    data->WorldCup->FinalGame = std::make_shared<WorldCupPlayoffRound>(WorldCupPlayoffRound{"A", "B", 80, 79});
    data->UpdateProgress(25, &levels, false);
    EXPECT_EQ(data->Player->Points, 40);
    EXPECT_EQ(LevelManager::GetGameType(*data), GameType::Division1);
}

TEST_F(LevelProgressTest, TheTestRefereeEarnsFiveHundredPerUpdate) {
    ASSERT_FALSE(GameDataUtil::TestRefereeName().empty());
    auto player = Career(5, 0);
    player->Player->Name = GameDataUtil::TestRefereeName();
    // This part must come before the switch below, since it shows that the name alone has no
    // effect.
    player->UpdateProgress(3, &levels, false);
    EXPECT_EQ(player->Player->Points, 3) << "without the developer tools the name is a name";
    GameDataUtil::AllowTestReferee(true);
    // The switch is static and outlives the test. The destructor turns it off on every way out, so
    // later tests do not run with it on.
    struct Disallow {
        ~Disallow() { GameDataUtil::AllowTestReferee(false); }
    } disallow;
    auto data = Career(5, 0);
    data->Player->Name = GameDataUtil::TestRefereeName();
    // The match's own points are replaced, not added to: -70 gives 500, and 3 then gives 1000.
    data->UpdateProgress(-70, &levels, false);
    EXPECT_EQ(data->Player->Points, 500);
    data->UpdateProgress(3, &levels, false);
    EXPECT_EQ(data->Player->Points, 1000);
    auto low = Career(1, 0);
    low->Player->Name = GameDataUtil::TestRefereeName();
    low->UpdateProgress(1, &levels, false);
    EXPECT_EQ(low->Player->Points, 100) << "still capped at the goal";
    // Exact and case-sensitive.
    auto other = Career(5, 0);
    std::string name = GameDataUtil::TestRefereeName();
    // Relies on the name starting with a capital letter; otherwise the changed name would equal
    // the real one.
    name[0] = char(std::tolower(name[0]));
    other->Player->Name = name;
    other->UpdateProgress(3, &levels, false);
    EXPECT_EQ(other->Player->Points, 3);
}

// One career is reused for the whole table, so each call must overwrite the status of the case
// before. Levels outside 1 to 5 fall back to NoName, which the 0 and 6 after Legend show.
TEST_F(LevelProgressTest, TheStatusFollowsTheHighestLevel) {
    GameData data;
    const std::pair<int32_t, RefereeStatus> cases[] = {
        {1, RefereeStatus::NoName},       {2, RefereeStatus::Novice}, {3, RefereeStatus::Experienced},
        {4, RefereeStatus::Professional}, {5, RefereeStatus::Legend}, {0, RefereeStatus::NoName},
        {6, RefereeStatus::NoName}};
    for (auto [level, status] : cases) {
        data.Player->MaxAchievedLevel = level;
        EXPECT_EQ(data.UpdatePlayerStatus(), status) << level;
    }
}

TEST_F(LevelProgressTest, TheJudgingStyleComparesWholeNumbers) {
    struct Case {
        int32_t games, disqualifying, technical;
        RefereeJudgeKind style;
    };
    GameData data;
    // Disqualifying fouls are weighed before technical ones: 3 in 20 games is Harsh, while 1 in 10
    // is not, and then 7 technical fouls make Firm where 6 stay Calm. Zero games must give Calm
    // without a division by zero.
    for (const Case& c : {Case{10, 1, 6, RefereeJudgeKind::Calm}, Case{10, 2, 0, RefereeJudgeKind::Harsh},
                          Case{10, 1, 7, RefereeJudgeKind::Firm}, Case{20, 3, 20, RefereeJudgeKind::Harsh},
                          Case{1, 0, 0, RefereeJudgeKind::Calm}, Case{0, 5, 5, RefereeJudgeKind::Calm}}) {
        data.Statistics->TotalGames = c.games;
        data.Statistics->TotalDisqualifyingFouls = c.disqualifying;
        data.Statistics->TotalTechnicalFouls = c.technical;
        EXPECT_EQ(data.UpdateJudgeKind(), c.style) << c.games << " " << c.disqualifying << " " << c.technical;
    }
}

// The points become 50 + 13 = 63. The status comes from the highest level 3 and not from the
// current level 2, which would give Novice.
TEST_F(LevelProgressTest, TheEndOfAMatchAppliesPointsStatusStyleAndAchievements) {
    auto data = Career(2, 50);
    data->Player->MaxAchievedLevel = 3;
    data->Statistics->TotalGames = 10;
    data->Statistics->TotalTechnicalFouls = 7;
    data->ProcessGameEnd(Status({Situation(Grade::Correct, {T()})}, 4.2f, 13), &levels);
    EXPECT_EQ(data->Player->Points, 63);
    EXPECT_EQ(data->Player->Status, RefereeStatus::Experienced);
    EXPECT_EQ(data->Player->JudgeKind, RefereeJudgeKind::Firm);
    EXPECT_TRUE(data->Achievements->FirstGame->IsUnlocked);
    EXPECT_TRUE(data->Achievements->TechnicalFoul->IsUnlocked);
}

// After a completed season and a level-up the career plays its new league and, at the top, the cup.
TEST_F(LevelProgressTest, ASaveAfterEachStepKeepsTheCareer) {
    // 400 points with a completed season raise level 4 to 5 in the step itself, with no offer in
    // between.
    auto data = Career(4, 400);
    CompleteSeason(*data);
    ASSERT_EQ(CareerStep::Apply(*data, &levels), CareerStepResult::NextGame);
    ASSERT_EQ(data->Player->Level, 5);
    // Generated before the save is written, since the next game is part of what is compared after
    // reading.
    data->Player->NextGameInfo = LevelManager::GenerateNextGame(*data, nullptr);
    auto back = GameDataSerializer::Read(GameDataSerializer::Write(*data));
    EXPECT_EQ(back->Player->Level, 5);
    EXPECT_EQ(back->Player->Status, RefereeStatus::Legend);
    EXPECT_EQ(back->Player->NextGameInfo->Type, GameType::WorldCup);
    // Both sides are dereferenced to compare the teams' values, as the career read back has
    // objects of its own.
    EXPECT_EQ(*back->Player->NextGameInfo->HomeTeam, *data->Player->NextGameInfo->HomeTeam);
    EXPECT_EQ(back->Season->GetTeams(), data->Season->GetTeams());
    EXPECT_EQ(back->WorldCup->GroupA->GetTeams(), data->WorldCup->GroupA->GetTeams());
    EXPECT_TRUE(back->Achievements->CompleteSeason->IsUnlocked);
}

} // namespace
