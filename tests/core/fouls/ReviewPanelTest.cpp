// The end-of-match review: one line per record with its time, kind, grade and hint, the rating and the
// progress toward the next level.
#include "FoulMatchFixture.h"

#include "core/career/GameData.h"
#include "core/progress/LevelManager.h"
#include "core/progress/ProgressLevelManager.h"
#include "core/simulation/MatchResultBuilder.h"
#include "core/ui/match/GameEndOverviewPanel.h"
#include "core/ui/match/RefereeDecisionReviewItem.h"
#include "engine/Text.h"

#include <gtest/gtest.h>
#include <regex>

namespace {

// Returns the text shown on a node; the node must carry a text, as the result of the first call is
// used unchecked.
std::string TextOf(Engine::Node* node) {
    return node->GetText()->GetText();
}

TEST(ReviewPanel, OneLinePerRecordWithItsGradeHintAndPeriod) {
    FoulMatchFixture f;
    f.AddRecord(Sim::FoulKind::Fight, 1, 3);
    // Period 5 is the first overtime, shown as OT1, and the last argument marks a record the
    // referee let go, which reads as a missed call.
    f.AddRecord(Sim::FoulKind::Travelling, 5, 2, true);
    // AddRecord leaves the newest record at the back, so its grade has to be set before the next
    // one is added.
    f.m.Status->FoulDecisions.back().DecisionKind = Sim::RefereeDecisionKind::SlightlyWrong("IGNORED_FOUL");
    f.AddRecord(Sim::FoulKind::PersonalOffensive, 2, 7);
    f.m.Status->FoulDecisions.back().DecisionKind =
        Sim::RefereeDecisionKind::CompletelyWrong("INCORRECT_POSSESSION_HINT");
    f.AddRecord(Sim::FoulKind::BackCourt, 3, 1, true);
    // Let go like the travelling record, but with this flag the line says Play on instead of
    // Missed call.
    f.m.Status->FoulDecisions.back().IsPlayOn = true;
    f.m.Status->FoulDecisions.back().DecisionKind = Sim::RefereeDecisionKind::SlightlyWrong("IGNORED_FOUL");
    // Set by hand because no match is played to its end here. The check below looks for 4.9, so it
    // accepts both 4.9 and 4.95 but not a rating rounded up to 5.
    f.m.Status->RefereeRate = 4.95f;
    Core::UI::GameEndOverviewPanel& review = *f.referee.GameEndOverview;
    review.Show();
    ASSERT_TRUE(review.IsActive());
    ASSERT_EQ(review.Lines().size(), 4u);
    const Core::UI::RefereeDecisionReviewItem& correct = *review.Lines()[0];
    EXPECT_EQ(TextOf(correct.Minute), "Minute 3/Q1");
    EXPECT_EQ(TextOf(correct.Type), "Fight");
    // An rfind limited to position 0 that returns 0 is a prefix test; the number of points after
    // the prefix is left open.
    EXPECT_EQ(TextOf(correct.Review).rfind("Decision: <color=#3BB273>Correct</color>  \u00B7  Points: ", 0), 0u)
        << TextOf(correct.Review);
    EXPECT_FALSE(correct.Hint->IsActiveSelf());
    EXPECT_FALSE(correct.RightCall->IsActiveSelf()) << "a right call says nothing new";
    // A whistle left to fade reads as a missed call, the referee's own "Play on" as such.
    const Core::UI::RefereeDecisionReviewItem& missed = *review.Lines()[1];
    EXPECT_EQ(TextOf(missed.Minute), "Minute 2/OT1");
    EXPECT_EQ(
        TextOf(missed.Review).rfind("Decision: <color=#A9B1BD>Missed call</color> / <color=#FFD700>Wrong</color>", 0),
        0u)
        << TextOf(missed.Review);
    EXPECT_EQ(TextOf(missed.Hint), "Hint: This was a foul: it should have been called.");
    EXPECT_TRUE(missed.RightCall->IsActiveSelf());
    EXPECT_EQ(TextOf(missed.RightCall), "Right call: Stop the game; the ball to the other team.");
    // A complete mistake has a colour of its own, different from the #FFD700 of the slight one
    // above.
    EXPECT_NE(TextOf(review.Lines()[2]->Review).find("#FF6B6B"), std::string::npos);
    EXPECT_EQ(
        TextOf(review.Lines()[2]->RightCall).rfind("Right call: A personal foul (or nothing) on the ball carrier", 0),
        0u);
    EXPECT_EQ(TextOf(review.Lines()[3]->Review).find("Decision: <color=#A9B1BD>Play on</color> / "), 0u)
        << TextOf(review.Lines()[3]->Review);
    EXPECT_NE(TextOf(review.Rate).find("4.9"), std::string::npos);
    // Shown again (the winner banner first), the lines are made anew, not added.
    review.Show();
    EXPECT_EQ(review.Lines().size(), 4u);
}

// Each line's points are a share of the match's points: together they make the total the career is given.
TEST(ReviewPanel, TheLinesPointsAddUpToTheMatchsPoints) {
    FoulMatchFixture f;
    f.AddRecord(Sim::FoulKind::Fight, 1, 3);
    f.AddRecord(Sim::FoulKind::Travelling, 1, 5, true);
    f.m.Status->FoulDecisions.back().DecisionKind = Sim::RefereeDecisionKind::SlightlyWrong("IGNORED_FOUL");
    f.AddRecord(Sim::FoulKind::PersonalDefensive, 2, 7);
    f.m.Status->FoulDecisions.back().PlayerDecisions.push_back({f.HomePlayer(0), {.IsPersonalFoul = true}});
    f.m.Status->FoulDecisions.back().DecisionKind =
        Sim::RefereeDecisionKind::CompletelyWrong("INCORRECT_POSSESSION_HINT");
    Core::UI::GameEndOverviewPanel& review = *f.referee.GameEndOverview;
    review.Show();
    ASSERT_EQ(review.Lines().size(), 3u);
    // Captures the signed whole number after the label, with or without a colour name before it,
    // so a coloured +12 and a bare 0 both match. A colour written with # would not.
    const std::regex points(R"(Points: (?:<color=\w+>)?([-+]?\d+))");
    int sum = 0;
    bool anyLoss = false;
    for (const Core::UI::RefereeDecisionReviewItem* line : review.Lines()) {
        std::smatch match;
        // The match keeps iterators into the searched string, so the text needs a name that lives
        // as long as match[1] is read.
        const std::string text = TextOf(line->Review);
        // Ends the test when a line shows no number, since stoi would throw on an empty group.
        ASSERT_TRUE(std::regex_search(text, match, points)) << text;
        sum += std::stoi(match[1]);
        anyLoss = anyLoss || std::stoi(match[1]) < 0;
    }
    // The total is worked out with the lowest level's table, so it equals the sum only if the
    // lines were scored for that level too.
    const auto level = Core::LevelManager::GetLevelTable(Core::LevelManager::MinLevel);
    // An exact comparison of whole numbers: lines rounded each on their own could miss the total
    // by a point.
    EXPECT_EQ(sum, Core::ProgressLevelManager::CalculateProgressPoints(Sim::MakeMatchResult(*f.m.Status), level));
    EXPECT_TRUE(anyLoss) << "a completely wrong call costs points";
}

TEST(ReviewPanel, PointsTextBySign) {
    FoulMatchFixture f;
    Core::UI::GameEndOverviewPanel& review = *f.referee.GameEndOverview;
    // The text is read straight from the status, so changing the delta is enough and the panel
    // need not be shown.
    f.m.Status->PointsDelta = 12;
    EXPECT_EQ(review.GetAchievedPointsText(), "Points this match: <color=green>+12</color>");
    f.m.Status->PointsDelta = -5;
    EXPECT_EQ(review.GetAchievedPointsText(), "Points this match: <color=red>-5</color>");
    // Zero gets neither a sign nor a colour.
    f.m.Status->PointsDelta = 0;
    EXPECT_EQ(review.GetAchievedPointsText(), "Points this match: 0");
    EXPECT_EQ(review.GetScoreText(), "0-0");
}

// What the review says besides the points: why the career kept other points than the decisions earned, or the
// level change they bring at the next step.
TEST(ReviewPanel, ThePointsNoteTellsWhatHappenedToThePoints) {
    // pointsAfter is the total with applied already in it; earned is what the decisions alone were
    // worth.
    struct Case {
        const char* name;
        int level, pointsAfter, earned, applied;
        bool seasonOver, careerFinished;
        std::string note;
    };
    // In the capped row 95 points plus 30 would pass the goal of 100, so 5 are applied and the
    // note names the 30. The finished career also has less applied than earned but gets its own
    // note, not the cap's. A negative total sends level 2 down, while level 1 starts again from
    // zero.
    const Case cases[] = {
        {"nothing special", 2, 120, 20, 20, false, false, ""},
        {"capped at the goal", 1, 100, 30, 5, false, false,
         "30 earned; the level's goal of 100 caps them until the season ends."},
        {"below zero at level 2", 2, -10, -40, -40, false, false, "Below zero: you go down a level."},
        {"below zero at level 1", 1, -10, -40, -40, false, false, "Below zero: the points start again from zero."},
        {"the season ends at the goal", 2, 200, 15, 15, true, false,
         "The season is over at the goal: you move up a level."},
        {"a finished career keeps no points", 5, 0, 25, 0, false, true,
         "The career's goal is reached: points no longer count."},
    };
    const auto texts = Core::Localization::LocalizationManager::Standalone();
    for (const Case& c : cases) {
        Core::GameData data;
        data.Player->Name = "Ann Lee";
        data.Player->Level = c.level;
        data.Player->Points = c.pointsAfter;
        // A final series in which one side has all the wins it needs makes the season count as
        // over.
        if (c.seasonOver)
            data.Season->FinalSeries = std::make_shared<Core::PlayoffRoundSeries>(
                Core::PlayoffRoundSeries{"A", "B", Core::PlayoffRoundSeries::WinsToComplete, 0});
        // The career counts as finished once the world cup final has a winner, here by 3 goals for
        // the first team.
        if (c.careerFinished) {
            data.WorldCup->FinalGame = std::make_shared<Core::WorldCupPlayoffRound>();
            data.WorldCup->FinalGame->FirstTeam = "USA_TEAM";
            data.WorldCup->FinalGame->SecondTeam = "SPAIN_TEAM";
            data.WorldCup->FinalGame->FirstTeamGoals = 3;
        }
        // The goal named in a note is that of the level the match was played at, so the table is
        // the one for c.level, not for the level the player moves to.
        const auto before = Core::LevelManager::GetLevelTable(c.level);
        EXPECT_EQ(Core::UI::GameEndOverviewPanel::PointsNote(data, c.earned, c.applied, before, *texts), c.note)
            << c.name;
    }
}

} // namespace
