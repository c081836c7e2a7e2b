/*
 * Tests when achievements unlock by preparing a career and a match result, changing a few figures
 * and calling UpdateAchievements. The conditions draw on the match's rate and decisions, on the
 * career's statistics and on the score of the World Cup final. The parameterized cases take one
 * achievement from just below its bound to the bound on the same career. The other tests cover the
 * initial list, the one achievement that can be lost again, and the cup achievements that arrive
 * one match late.
 */
#include "ProgressFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace Core;
using namespace ProgressFixtures;

bool Unlocked(const std::shared_ptr<Achievement>& achievement) {
    return achievement->IsUnlocked;
}

TEST(AchievementsTest, ThirteenLockedUnderTheirKeysInDisplayOrder) {
    AchievementsData achievements;
    std::vector<std::string> names;
    for (const auto& a : achievements.GetAllAchievements()) {
        names.push_back(*a->Name);
        EXPECT_FALSE(a->IsUnlocked);
    }
    // Names are gathered in the order GetAllAchievements returns them, so moving an achievement
    // fails here as surely as renaming it.
    EXPECT_EQ(names, (std::vector<std::string>{"FIRST_GAME", "PERFECT_GAME", "BEST_IN_THE_WORLD", "PULSE",
                                               "PERSONAL_FOUL", "TECHNICAL_FOUL", "DISQUALIFYING_FOUL", "NO_MISTAKE",
                                               "TOP_BLOGGER", "CHARITY", "NO_CORRUPTION", "SEASON", "WORLD_CUP"}));
    EXPECT_EQ(achievements.UnlockedCount(), 0);
}

// Each achievement tested at the end of a match, just below and at its bound.
struct BoundaryCase {
    const char* name;
    // Both are applied in turn to the same career and match result, so whatever below sets and at
    // does not touch carries over.
    std::function<void(GameData&, MatchResult&)> below, at;
    // A pointer to member picks the achievement to look at, which lets one test body serve all the
    // cases.
    std::shared_ptr<Achievement> AchievementsData::*achievement;
};

class AchievementBoundaryTest : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(AchievementBoundaryTest, LockedBelowUnlockedAt) {
    const BoundaryCase& c = GetParam();
    auto data = Career(2);
    MatchResult status = Status({}, 4.0f);
    c.below(*data, status);
    data->UpdateAchievements(status);
    EXPECT_FALSE(Unlocked((*data->Achievements).*c.achievement)) << "below";
    c.at(*data, status);
    data->UpdateAchievements(status);
    EXPECT_TRUE(Unlocked((*data->Achievements).*c.achievement)) << "at";
    // FirstGame must be unlocked in each case, whatever figures the case sets.
    EXPECT_TRUE(Unlocked(data->Achievements->FirstGame));
}

// Sets the three figures that the Pulse and NoMistake cases vary. The share of right decisions is
// correct out of correct plus wrong, so 9 and 1 make 90 percent.
void Games(GameData& data, int32_t games, int32_t correct, int32_t wrong) {
    data.Statistics->TotalGames = games;
    data.Statistics->CorrectDecisions = correct;
    data.Statistics->WrongDecisions = wrong;
}

// Leaves the final at 0:0, which does not yet count as a result. One goal for either side is then
// enough to unlock the cup achievements.
void FinalPlayed(GameData& data) {
    data.WorldCup->StartWorldCup(2031);
    data.WorldCup->FinalGame = std::make_shared<WorldCupPlayoffRound>(WorldCupPlayoffRound{"A", "B", 0, 0});
}

// NoMistake has three bounds, each with its own case. Ten games stay locked even with 50 right of
// 50, while 11 games with 9 right of 10 unlock. With 11 games, 899 right of 1,000 is 89.9 percent
// and stays locked, and 900 unlocks. With no decisions at all there is no share to compute, and 20
// games stay locked until one right decision is made. Pulse asks for 11 games without regard to
// decisions, and a rate of 4.95 is still short of PerfectGame.
INSTANTIATE_TEST_SUITE_P(
    Achievements, AchievementBoundaryTest,
    ::testing::Values(BoundaryCase{"PerfectGame", [](GameData&, auto& s) { s.RefereeRate = 4.95f; },
                                   [](GameData&, auto& s) { s.RefereeRate = 4.96f; }, &AchievementsData::PerfectGame},
                      BoundaryCase{"NoMistakeNeedsElevenGames", [](GameData& d, auto&) { Games(d, 10, 50, 0); },
                                   [](GameData& d, auto&) { Games(d, 11, 9, 1); }, &AchievementsData::NoMistake},
                      BoundaryCase{"NoMistakeNeedsNinetyPercent", [](GameData& d, auto&) { Games(d, 11, 899, 101); },
                                   [](GameData& d, auto&) { Games(d, 11, 900, 100); }, &AchievementsData::NoMistake},
                      BoundaryCase{"NoMistakeNeedsDecisions", [](GameData& d, auto&) { Games(d, 20, 0, 0); },
                                   [](GameData& d, auto&) { Games(d, 20, 1, 0); }, &AchievementsData::NoMistake},
                      BoundaryCase{"Pulse", [](GameData& d, auto&) { Games(d, 10, 0, 0); },
                                   [](GameData& d, auto&) { Games(d, 11, 0, 0); }, &AchievementsData::Pulse},
                      BoundaryCase{"TopBlogger",
                                   [](GameData& d, auto&) { d.Statistics->SocialNetworkSubscribers = 999'999; },
                                   [](GameData& d, auto&) { d.Statistics->SocialNetworkSubscribers = 1'000'000; },
                                   &AchievementsData::TopBlogger},
                      BoundaryCase{"WorldCup", [](GameData& d, auto&) { FinalPlayed(d); },
                                   [](GameData& d, auto&) { d.WorldCup->FinalGame->SecondTeamGoals = 1; },
                                   &AchievementsData::WorldCup},
                      BoundaryCase{"BestInTheWorld", [](GameData& d, auto&) { FinalPlayed(d); },
                                   [](GameData& d, auto&) { d.WorldCup->FinalGame->FirstTeamGoals = 1; },
                                   &AchievementsData::BestInTheWorld},
                      BoundaryCase{"PersonalFoul",
                                   [](GameData&, auto& s) {
                                       s.Decisions = {Situation(Grade::Correct, {T(), None()})};
                                   },
                                   [](GameData&, auto& s) {
                                       // The entry that counts is second in the list, so looking
                                       // at the first one alone would leave the achievement
                                       // locked.
                                       s.Decisions = {Situation(Grade::Correct, {None(), P()})};
                                   },
                                   &AchievementsData::PersonalFoul},
                      BoundaryCase{"TechnicalFoul",
                                   [](GameData&, auto& s) { s.Decisions = {Situation(Grade::Correct, {P()})}; },
                                   [](GameData&, auto& s) {
                                       // The grade plays no part: a completely wrong decision
                                       // unlocks this achievement. The same entry, with its last
                                       // two flags set, also unlocks DisqualifyingFoul in the next
                                       // case.
                                       s.Decisions = {Situation(Grade::CompletelyWrong, {{false, true, true}})};
                                   },
                                   &AchievementsData::TechnicalFoul},
                      BoundaryCase{"DisqualifyingFoul",
                                   [](GameData&, auto& s) {
                                       // Neither of these two entries is disqualifying, so a
                                       // correct grade does not help.
                                       s.Decisions = {Situation(Grade::Correct, {P(), T()})};
                                   },
                                   [](GameData&, auto& s) {
                                       s.Decisions = {Situation(Grade::CompletelyWrong, {{false, true, true}})};
                                   },
                                   &AchievementsData::DisqualifyingFoul}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AchievementsTest, OnlyPulseIsAssignedTheOthersStayUnlocked) {
    auto data = Career(1);
    for (const auto& a : data->Achievements->GetAllAchievements())
        a->IsUnlocked = true;
    // Three games are short of Pulse's 11, and 0 right of 5 is short of NoMistake's 90 percent.
    // Neither would be earned from these figures, yet only Pulse goes back to locked, because its
    // state is set anew by each update.
    Games(*data, 3, 0, 5);
    data->UpdateAchievements(Status({}, 0));
    for (const auto& a : data->Achievements->GetAllAchievements())
        EXPECT_EQ(a->IsUnlocked, *a->Name != "PULSE") << *a->Name;
}

// The cup's result is stored after the match's tests, so its achievements come with the next match.
TEST(AchievementsTest, WinningTheCupFinalUnlocksItsAchievementsAfterTheNextMatch) {
    auto data = Career(5);
    data->WorldCup->StartWorldCup(2031);
    data->WorldCup->FinalGame =
        std::make_shared<WorldCupPlayoffRound>(WorldCupPlayoffRound{"USA_TEAM", "SPAIN_TEAM", 0, 0});
    auto status = Status({}, 5);
    GameInfo final;
    final.HomeTeam = "USA_TEAM";
    final.AwayTeam = "SPAIN_TEAM";
    final.Type = GameType::WorldCup;
    // The order matters: achievements are tested here while the final still stands at 0:0, and
    // SimulateRound stores the score afterwards. With the two calls swapped, both achievements
    // would unlock at once.
    data->ProcessGameEnd(status, nullptr);
    data->WorldCup->SimulateRound(status, final);
    EXPECT_TRUE(data->IsGameFinished());
    EXPECT_FALSE(data->Achievements->WorldCup->IsUnlocked);
    EXPECT_FALSE(data->Achievements->BestInTheWorld->IsUnlocked);
    // The same result is processed again in the role of the next match; by now the final has a
    // score, so both achievements unlock.
    data->ProcessGameEnd(status, nullptr);
    EXPECT_TRUE(data->Achievements->WorldCup->IsUnlocked);
    EXPECT_TRUE(data->Achievements->BestInTheWorld->IsUnlocked);
}

} // namespace
