// The end-of-match review: one line per record with its time, kind, grade and hint, the rating and the
// progress toward the next level.
#include "FoulMatchFixture.h"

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

} // namespace
