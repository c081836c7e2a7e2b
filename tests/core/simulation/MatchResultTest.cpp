/*
 * Checks how a match's status is condensed into the result record. In most tests a status is
 * filled by hand, passed to MakeMatchResult and the record compared field by field, without a
 * match being played. The decisions must keep their order and number, while the separate verdicts
 * on players and coaches shrink to a few flags per situation. Only the question of superstars
 * needs the two teams, and so a fixture.
 */
#include "MatchFixture.h"

#include "core/simulation/MatchResultBuilder.h"

#include <gtest/gtest.h>

namespace {

using Core::DecisionGrade;
using Core::SituationKind;

Sim::FoulDecisionOverview Overview(Sim::FoulKind kind, Sim::RefereeDecisionKind grade, bool ignored = false) {
    Sim::FoulDecisionOverview overview;
    overview.FoulKind = kind;
    overview.DecisionKind = std::move(grade);
    overview.IsIgnored = ignored;
    return overview;
}

// Every kind of situation keeps its kind, and the grade, the ignored flag and the score come across as they are.
TEST(MatchResult, EachSituationKeepsItsKindGradeAndIgnoredFlag) {
    const struct {
        Sim::FoulKind kind;
        SituationKind expected;
    } kinds[] = {
        {Sim::FoulKind::Travelling, SituationKind::Travelling},
        {Sim::FoulKind::Injury, SituationKind::Injury},
        {Sim::FoulKind::PersonalOffensive, SituationKind::PersonalOffensive},
        {Sim::FoulKind::PersonalDefensive, SituationKind::PersonalDefensive},
        {Sim::FoulKind::PersonalShootingFoul, SituationKind::PersonalShootingFoul},
        {Sim::FoulKind::TechnicalDefensive, SituationKind::TechnicalDefensive},
        {Sim::FoulKind::TechnicalOffensive, SituationKind::TechnicalOffensive},
        {Sim::FoulKind::Fight, SituationKind::Fight},
        {Sim::FoulKind::BackCourt, SituationKind::BackCourt},
    };
    // The two grade tables must stay in the same order, as one index picks from both.
    const Sim::RefereeDecisionKind grades[] = {Sim::RefereeDecisionKind::Correct(),
                                               Sim::RefereeDecisionKind::SlightlyWrong("H"),
                                               Sim::RefereeDecisionKind::CompletelyWrong("H")};
    const DecisionGrade expectedGrades[] = {DecisionGrade::Correct, DecisionGrade::SlightlyWrong,
                                            DecisionGrade::CompletelyWrong};
    Sim::GameStatus status;
    status.HomeTeamGoals = 91;
    status.AwayTeamGoals = 88;
    status.RefereeRate = 4.25f;
    status.PointsDelta = -3;
    // Grades repeat every three entries and the ignored flag every two, so the nine entries cover
    // all six combinations. Entry 5, TechnicalDefensive, is completely wrong and ignored: 5 % 3 is
    // 2 and 5 % 2 is 1.
    for (std::size_t i = 0; i < std::size(kinds); ++i)
        status.FoulDecisions.push_back(Overview(kinds[i].kind, grades[i % 3], i % 2 == 1));

    const Core::MatchResult result = Sim::MakeMatchResult(status);
    EXPECT_EQ(result.HomeTeamGoals, 91);
    EXPECT_EQ(result.AwayTeamGoals, 88);
    EXPECT_FLOAT_EQ(result.RefereeRate, 4.25f);
    EXPECT_EQ(result.PointsDelta, -3);
    EXPECT_FALSE(result.WithSuperStars);
    // Stops the test on a wrong size, since the loop below indexes up to the table's length.
    ASSERT_EQ(result.Decisions.size(), std::size(kinds));
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        EXPECT_EQ(result.Decisions[i].Kind, kinds[i].expected) << i;
        EXPECT_EQ(result.Decisions[i].Grade, expectedGrades[i % 3]) << i;
        EXPECT_EQ(result.Decisions[i].IsIgnored, i % 2 == 1) << i;
    }
}

// The players' fouls and the coaches' send-offs are folded per situation: any player, any coach.
TEST(MatchResult, PlayerAndCoachDecisionsFoldIntoFlagsPerSituation) {
    Sim::GameStatus status;
    auto plain = Overview(Sim::FoulKind::PersonalDefensive, Sim::RefereeDecisionKind::Correct());
    // The players are null, so the builder may read only the flags beside them.
    plain.PlayerDecisions = {{nullptr, {}}, {nullptr, {}}};
    plain.CoachDecisions = {{nullptr, {true, false}}};
    auto heavy = Overview(Sim::FoulKind::Fight, Sim::RefereeDecisionKind::Correct());
    // No single player carries all three flags, and the send-off is given to the second coach, so
    // a builder that looks at only one entry, or lets the last one win, fails the checks below.
    heavy.PlayerDecisions = {{nullptr, {true, false, false}}, {nullptr, {false, true, true}}};
    heavy.CoachDecisions = {{nullptr, {true, false}}, {nullptr, {false, true}}};
    status.FoulDecisions = {plain, heavy};

    const Core::MatchResult result = Sim::MakeMatchResult(status);
    ASSERT_EQ(result.Decisions.size(), 2u);
    const Core::MatchDecision& first = result.Decisions[0];
    EXPECT_FALSE(first.AnyPersonalFoul || first.AnyTechnicalFoul || first.AnyDisqualifyingFoul);
    EXPECT_FALSE(first.CoachDeleted) << "a warning is not a send-off";
    const Core::MatchDecision& second = result.Decisions[1];
    EXPECT_TRUE(second.AnyPersonalFoul && second.AnyTechnicalFoul && second.AnyDisqualifyingFoul);
    EXPECT_TRUE(second.CoachDeleted);
}

TEST(MatchResult, ASuperstarOnEitherSideIsNoted) {
    // Start is not needed: the players exist once the scene is built.
    MatchFixture f;
    EXPECT_FALSE(Sim::MakeMatchResult(*f.m.Status, *f.m.Home, *f.m.Away).WithSuperStars);
    f.AwayPlayer(3)->IsSuperStar = true;
    EXPECT_TRUE(Sim::MakeMatchResult(*f.m.Status, *f.m.Home, *f.m.Away).WithSuperStars);
}

} // namespace
