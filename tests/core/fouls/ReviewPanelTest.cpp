// The end-of-match review: one line per record with its time, kind, grade and hint, the rating and the
// progress toward the next level.
#include "FoulMatchFixture.h"

#include "core/career/GameData.h"
#include "core/progress/LevelManager.h"
#include "core/ui/match/GameEndOverviewPanel.h"
#include "core/ui/match/RefereeDecisionReviewItem.h"
#include "engine/Text.h"

#include <gtest/gtest.h>

namespace {

std::string TextOf(Engine::Node* node) {
    return node->GetText()->GetText();
}

TEST(ReviewPanel, OneLinePerRecordWithItsGradeHintAndPeriod) {
    FoulMatchFixture f;
    f.AddRecord(Sim::FoulKind::Fight, 1, 3);
    f.AddRecord(Sim::FoulKind::Travelling, 5, 2, true);
    f.m.Status->FoulDecisions.back().DecisionKind = Sim::RefereeDecisionKind::SlightlyWrong("IGNORED_FOUL");
    f.AddRecord(Sim::FoulKind::PersonalOffensive, 2, 7);
    f.m.Status->FoulDecisions.back().DecisionKind =
        Sim::RefereeDecisionKind::CompletelyWrong("INCORRECT_POSSESSION_HINT");
    f.m.Status->RefereeRate = 4.95f;
    Core::UI::GameEndOverviewPanel& review = *f.referee.GameEndOverview;
    review.Show();
    ASSERT_TRUE(review.IsActive());
    ASSERT_EQ(review.Lines().size(), 3u);
    const Core::UI::RefereeDecisionReviewItem& correct = *review.Lines()[0];
    EXPECT_EQ(TextOf(correct.Minute), "Minute 3/Q1");
    EXPECT_EQ(TextOf(correct.Type), "Fight");
    EXPECT_EQ(TextOf(correct.Review), "Decision: <color=#008000>Correct</color>");
    EXPECT_FALSE(correct.Hint->IsActiveSelf());
    const Core::UI::RefereeDecisionReviewItem& ignored = *review.Lines()[1];
    EXPECT_EQ(TextOf(ignored.Minute), "Minute 2/OT1");
    EXPECT_EQ(TextOf(ignored.Review), "Decision: <color=#696969>Ignored</color> / <color=#FFD700>Wrong</color>");
    EXPECT_EQ(TextOf(ignored.Hint), "Hint: This was a foul: it should have been called.");
    EXPECT_NE(TextOf(review.Lines()[2]->Review).find("#B22222"), std::string::npos);
    EXPECT_NE(TextOf(review.Rate).find("4.9"), std::string::npos);
    // Shown again (the winner banner first), the lines are made anew, not added.
    review.Show();
    EXPECT_EQ(review.Lines().size(), 3u);
}

TEST(ReviewPanel, PointsTextBySign) {
    FoulMatchFixture f;
    Core::UI::GameEndOverviewPanel& review = *f.referee.GameEndOverview;
    f.m.Status->PointsDelta = 12;
    EXPECT_EQ(review.GetAchievedPointsText(), "Points this match: <color=green>+12</color>");
    f.m.Status->PointsDelta = -5;
    EXPECT_EQ(review.GetAchievedPointsText(), "Points this match: <color=red>-5</color>");
    f.m.Status->PointsDelta = 0;
    EXPECT_EQ(review.GetAchievedPointsText(), "Points this match: 0");
    EXPECT_EQ(review.GetScoreText(), "0-0");
}

// What the review says besides the points: why the career kept other points than the decisions earned, or the
// level change they bring at the next step.
TEST(ReviewPanel, ThePointsNoteTellsWhatHappenedToThePoints) {
    struct Case {
        const char* name;
        int level, pointsAfter, earned, applied;
        bool seasonOver, careerFinished;
        std::string note;
    };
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
        if (c.seasonOver)
            data.Season->FinalSeries = std::make_shared<Core::PlayoffRoundSeries>(
                Core::PlayoffRoundSeries{"A", "B", Core::PlayoffRoundSeries::WinsToComplete, 0});
        if (c.careerFinished) {
            data.WorldCup->FinalGame = std::make_shared<Core::WorldCupPlayoffRound>();
            data.WorldCup->FinalGame->FirstTeam = "USA_TEAM";
            data.WorldCup->FinalGame->SecondTeam = "SPAIN_TEAM";
            data.WorldCup->FinalGame->FirstTeamGoals = 3;
        }
        const auto before = Core::LevelManager::GetLevelTable(c.level);
        EXPECT_EQ(Core::UI::GameEndOverviewPanel::PointsNote(data, c.earned, c.applied, before, *texts), c.note)
            << c.name;
    }
}

} // namespace
