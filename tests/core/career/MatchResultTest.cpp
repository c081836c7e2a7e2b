/*
 * Checks the queries of a match result on its own, without a career; a single result is changed
 * step by step, so each expectation builds on the lines before it.
 */
#include "core/career/MatchResult.h"
#include "core/career/GameInfo.h"

#include <gtest/gtest.h>

namespace {

using Core::DecisionGrade;
using Core::MatchDecision;
using Core::MatchResult;

TEST(MatchResult, QueriesOnTheScoreAndTheDecisions) {
    MatchResult result;
    EXPECT_TRUE(result.AllFoulsIgnored()) << "no decisions at all";
    Core::GameInfo game;
    game.HomeTeam = "H";
    game.AwayTeam = "A";
    EXPECT_TRUE(result.IsDraw());
    EXPECT_EQ(result.GetWinner(game), "A") << "a draw names the away team both ways";
    EXPECT_EQ(result.GetLooser(game), "A");
    result.HomeTeamGoals = 4;
    result.AwayTeamGoals = 10;
    EXPECT_EQ(result.GetWinner(game), "A");
    EXPECT_EQ(result.GetLooser(game), "H");
    // 4 against 10 gives 6, positive although the home team is behind.
    EXPECT_EQ(result.GetScoreDifference(), 6);

    MatchDecision ignored;
    ignored.IsIgnored = true;
    ignored.Grade = DecisionGrade::SlightlyWrong;
    result.Decisions = {ignored, ignored};
    EXPECT_TRUE(result.AllFoulsIgnored());
    // A default decision is not ignored and is graded Correct, so it ends AllFoulsIgnored() and
    // adds the last grade below.
    result.Decisions.push_back({});
    EXPECT_FALSE(result.AllFoulsIgnored());
    EXPECT_EQ(result.GetAllDecisionKinds(),
              (std::vector<DecisionGrade>{DecisionGrade::SlightlyWrong, DecisionGrade::SlightlyWrong,
                                          DecisionGrade::Correct}));
}

} // namespace
