/*
 * Runs GameDataChecker::Repair on deliberately damaged career records. One test walks a table:
 * each row spoils a fresh rich sample, Repair mends it in place, and the row then checks both the
 * mended record and the list of text lines that Repair returns. The other test fixes the limits of
 * the job: a new record yields no lines, and a missing player, season or shop stays missing. Since
 * the rich sample has faults of its own, the returned list holds more than the line a row looks
 * for.
 */
#include "core/career/GameDataChecker.h"

#include "CareerSamples.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

using namespace Core;

// One row of the table. The two steps are plain function pointers, so the lambdas given for them
// cannot capture anything; whatever a row needs must be reached through the GameData argument.
struct Damage {
    const char* name;
    void (*damage)(GameData&);
    // Judges the record after Repair. It may follow pointers without a null check where the rich
    // sample is known to have the object.
    bool (*repaired)(const GameData&);
    // A fragment that has to occur somewhere in one returned line. It usually carries the bad
    // value, as in "Player.Level 9", which shows that the line is built before the value is
    // overwritten.
    const char* message;
};

// Rows do not depend on each other's order. Numbers beyond a bound come back as the bound: Level 9
// becomes 5, Level 0 becomes 1, TotalGames 2147483647 becomes 1000000000 and Year 123456 becomes
// 9999. Unknown enumeration values fall back on a fixed member, and missing objects are created
// anew, except where a row expects null.
const Damage damages[] = {
    {"a region no build has", [](GameData& d) { d.Player->Region = static_cast<Region>(7); },
     [](const GameData& d) { return d.Player->Region == Region::America; }, "Player.Region 7"},
    {"status and style out of range",
     [](GameData& d) {
         // One value lies below its enumeration and the other above it, so both ends of the range
         // are tried. Both repairs are checked, but the row's message covers just the JudgeKind
         // line.
         d.Player->Status = static_cast<RefereeStatus>(-1);
         d.Player->JudgeKind = static_cast<RefereeJudgeKind>(3);
     },
     [](const GameData& d) {
         return d.Player->Status == RefereeStatus::NoName && d.Player->JudgeKind == RefereeJudgeKind::Calm;
     },
     "Player.JudgeKind 3"},
    {"level 9", [](GameData& d) { d.Player->Level = 9; },
     [](const GameData& d) { return d.Player->Level == 5 && d.Player->MaxAchievedLevel == 5; }, "Player.Level 9"},
    {"level 0", [](GameData& d) { d.Player->Level = d.Player->MaxAchievedLevel = 0; },
     [](const GameData& d) { return d.Player->Level == 1 && d.Player->MaxAchievedLevel == 1; }, "Player.Level 0"},
    {"no next game", [](GameData& d) { d.Player->NextGameInfo.reset(); },
     [](const GameData& d) { return d.Player->NextGameInfo != nullptr; }, "Player.NextGameInfo was missing"},
    {"a shirt colour no build has",
     [](GameData& d) { d.Player->NextGameInfo->AwayTeamColor = static_cast<TeamColor>(6); },
     [](const GameData& d) { return d.Player->NextGameInfo->AwayTeamColor == TeamColor::Black; }, "AwayTeamColor 6"},
    {"no settings", [](GameData& d) { d.Settings.reset(); },
     [](const GameData& d) { return d.Settings && d.Settings->Sound && d.Settings->Vibration; },
     "Settings was missing"},
    {"no ratings list", [](GameData& d) { d.Statistics->Rates.reset(); },
     [](const GameData& d) { return d.Statistics->Rates && d.Statistics->Rates->empty(); }, "Statistics.Rates"},
    {"a missing achievement", [](GameData& d) { d.Achievements->Pulse.reset(); },
     [](const GameData& d) { return d.Achievements->Pulse && *d.Achievements->Pulse->Name == "PULSE"; },
     "Achievements.Pulse was missing"},
    {"an achievement without its key", [](GameData& d) { d.Achievements->CompleteSeason->Name.reset(); },
     [](const GameData& d) { return *d.Achievements->CompleteSeason->Name == "SEASON"; }, "set to SEASON"},
    {"an unknown interview", [](GameData& d) { d.Interview->Kind = static_cast<InterviewKind>(12); },
     [](const GameData& d) { return d.Interview == nullptr; }, "Interview.Kind 12"},
    {"an unknown interview in the history",
     [](GameData& d) {
         // The bad kind goes in front, so finding Debut in front again with five entries left
         // shows that it was taken out and not swapped for some valid kind.
         d.AllGeneratedInterviews->insert(d.AllGeneratedInterviews->begin(), static_cast<InterviewKind>(99));
     },
     [](const GameData& d) {
         return d.AllGeneratedInterviews->size() == 5 && d.AllGeneratedInterviews->front() == InterviewKind::Debut;
     },
     "AllGeneratedInterviews"},
    {"an unknown e-mail answer", [](GameData& d) { (*d.Emails)[3]->SelectedAction = static_cast<EmailActionKind>(6); },
     [](const GameData& d) { return (*d.Emails)[3]->SelectedAction == EmailActionKind::None; },
     "Emails[3].SelectedAction 6"},
    {"empty items in the lists",
     [](GameData& d) {
         // The null items sit at the end of two lists and at the start of the third, so dropping
         // them has to work at either end.
         d.Emails->push_back(nullptr);
         d.News->insert(d.News->begin(), nullptr);
         // This makes five entries of which four are real. The round has to survive with its four
         // games, although a round of the wrong length is discarded in a later row.
         d.Season->QuoterFinalSeries->push_back(nullptr);
     },
     [](const GameData& d) {
         return d.Emails->size() == 16 && d.News->size() == 5 && d.News->front() &&
                d.Season->QuoterFinalSeries->size() == 4;
     },
     "empty items dropped from News"},
    {"a team listed twice", [](GameData& d) { d.Season->TeamPoints->emplace_back("TEAM_ALPHA", 40); },
     [](const GameData& d) { return d.Season->TeamPoints->size() == 12 && (*d.Season->TeamPoints)[1].second == 8; },
     "repeated teams"},
    {"no league table", [](GameData& d) { d.Season->TeamPoints.reset(); },
     [](const GameData& d) { return d.Season->TeamPoints && d.Season->TeamPoints->empty(); }, "Season.TeamPoints"},
    {"cup group lists of unequal length", [](GameData& d) { d.WorldCup->GroupB->Points->pop_back(); },
     [](const GameData& d) {
         // Points runs parallel to Teams. With five teams and four points, the list is padded with
         // a 0 at the end, so an index valid for one list is valid for the other.
         return d.WorldCup->GroupB->Points->size() == 5 && d.WorldCup->GroupB->Points->back() == 0;
     },
     "5 teams but 4 points"},
    {"no cup group", [](GameData& d) { d.WorldCup->GroupA.reset(); },
     [](const GameData& d) { return d.WorldCup->GroupA && d.WorldCup->GroupA->Teams->empty(); }, "WorldCup.GroupA"},
    {"money and subscribers below none",
     [](GameData& d) {
         // Both amounts are raised to 0. The row looks for the line about Money alone; the
         // subscribers are checked through the record.
         d.Statistics->Money = -1;
         d.Statistics->SocialNetworkSubscribers = -5;
     },
     [](const GameData& d) { return d.Statistics->Money == 0 && d.Statistics->SocialNetworkSubscribers == 0; },
     "Statistics.Money -1"},
    {"a counter about to overflow", [](GameData& d) { d.Statistics->TotalGames = INT32_MAX; },
     [](const GameData& d) { return d.Statistics->TotalGames == 1'000'000'000; }, "Statistics.TotalGames 2147483647"},
    {"a year past four digits", [](GameData& d) { d.Season->Year = 123'456; },
     [](const GameData& d) { return d.Season->Year == 9999; }, "Season.Year 123456"},
    {"a quarter-final round short of a series", [](GameData& d) { d.Season->QuoterFinalSeries->pop_back(); },
     [](const GameData& d) {
         // A quarter-final of three games cannot be completed, so the rounds that follow from it
         // are cleared as well. Keeping them would leave a semi-final and final without the round
         // that decides who plays.
         return !d.Season->QuoterFinalSeries && !d.Season->SemiFinalSeries && !d.Season->FinalSeries;
     },
     "Season.QuoterFinalSeries has 3 games instead of 4"},
    {"series wins past the four that end it", [](GameData& d) { (*d.Season->QuoterFinalSeries)[0]->FirstTeamWins = 9; },
     [](const GameData& d) { return (*d.Season->QuoterFinalSeries)[0]->FirstTeamWins == 4; },
     "Season.QuoterFinalSeries.FirstTeamWins 9"},
    {"a cup semi-final round short of a game", [](GameData& d) { d.WorldCup->SemiFinalRound->pop_back(); },
     [](const GameData& d) {
         // The same rule for the cup: the bronze game and the final both depend on the
         // semi-finals, so they go together with them.
         return !d.WorldCup->SemiFinalRound && !d.WorldCup->BronzeMedalGame && !d.WorldCup->FinalGame;
     },
     "WorldCup.SemiFinalRound has 1 games instead of 2"},
    {"empty comments", [](GameData&) {},
     [](const GameData& d) { return (*d.SocialNetwork->Posts)[2]->Comments->size() == 1; }, "the comments of a post"},
};

// The rich sample already holds a post of an unknown kind (42) and a post with an empty comment slot.
TEST(GameDataCheckerTest, RepairsWhatWouldCrashLaterAndSaysWhat) {
    for (const auto& d : damages) {
        // A new sample for each row, because damage and Repair both change the record in place and
        // would otherwise carry over into the next row.
        auto data = CareerSamples::RichCareer();
        d.damage(*data);
        auto repairs = GameDataChecker::Repair(*data);
        // EXPECT and not ASSERT, so one failing row does not hide the results of the rows after
        // it.
        EXPECT_TRUE(d.repaired(*data)) << d.name;
        bool said = false;
        // The line may stand anywhere in the list, since the sample's own faults add lines too and
        // their order is not part of the test.
        for (const auto& line : repairs)
            said = said || line.find(d.message) != std::string::npos;
        EXPECT_TRUE(said) << d.name << ": no line mentions \"" << d.message << "\"";
        // Checked in each row to show that mending the row's damage does not keep Repair from
        // reaching the posts.
        EXPECT_EQ(data->SocialNetwork->Posts->size(), 4u) << d.name << ": the post of kind 42 is dropped";
    }
}

TEST(GameDataCheckerTest, LeavesSoundRecordsAndOtherOwnersAlone) {
    // No lines for a newly built GameData means that its defaults lie within the ranges Repair
    // enforces. A default changed to a value outside them would fail here.
    GameData fresh;
    EXPECT_TRUE(GameDataChecker::Repair(fresh).empty());
    // What Validate and Fix decide about stays as it was read.
    GameData old;
    // Repair must get past these null members without following them and leave them null. A
    // missing player is what makes a loaded save invalid, so filling one in here could hide that.
    old.Player.reset();
    old.Season.reset();
    old.Shop.reset();
    GameDataChecker::Repair(old);
    EXPECT_FALSE(old.Player);
    EXPECT_FALSE(old.Season);
    EXPECT_FALSE(old.Shop);
}

} // namespace
