// The match rating from synthetic decision records: the mistakes set the base, correct decisions add a bonus,
// never above 5.
#include "core/simulation/GameStatus.h"
#include "core/simulation/fouls/RateCalculationManager.h"

#include <gtest/gtest.h>

namespace {

namespace S = Core::Simulation;

struct RateCase {
    int completelyWrong;
    int slightlyWrong;
    int correct;
    float expected;
};

TEST(RateCalculation, TableOfRecords) {
    // Each row holds the counts of completely wrong, slightly wrong and correct records, then the
    // rating. One slight mistake alone gives 4.75; nine correct decisions lift that to 4.95 and
    // ten to about 4.972. Sixty make up for one complete mistake, from 3 to 5, while three
    // complete mistakes rate the same 2 as two.
    const RateCase cases[] = {
        {0, 0, 0, 5.0f},        {0, 0, 30, 5.0f},        {0, 1, 0, 4.75f},       {0, 1, 9, 4.9499998f},
        {0, 1, 10, 4.9722223f}, {0, 2, 18, 4.9499998f},  {0, 2, 19, 4.9749999f}, {0, 3, 0, 4.25f},
        {0, 3, 7, 4.4499998f},  {0, 4, 0, 4.0f},         {0, 4, 29, 4.9666667f}, {0, 5, 0, 3.0f},
        {0, 5, 40, 5.0f},       {0, 7, 10, 3.5f},        {1, 0, 0, 3.0f},        {1, 6, 15, 3.5f},
        {1, 0, 60, 5.0f},       {2, 0, 0, 2.0f},         {2, 3, 30, 3.0f},       {3, 0, 0, 2.0f},
        {4, 9, 20, 2.5f},       {3, 0, 119, 4.9749999f},
    };
    for (const RateCase& c : cases) {
        // A fresh status for each row, since add only appends and leftover records would count in
        // the next rating.
        S::GameStatus status;
        auto add = [&](int count, S::RefereeDecisionKind grade) {
            for (int i = 0; i < count; ++i) {
                S::FoulDecisionOverview record;
                record.DecisionKind = grade;
                status.FoulDecisions.push_back(record);
            }
        };
        add(c.correct, S::RefereeDecisionKind::Correct());
        add(c.slightlyWrong, S::RefereeDecisionKind::SlightlyWrong("H"));
        add(c.completelyWrong, S::RefereeDecisionKind::CompletelyWrong("H"));
        // The comparison allows a few units in the last place, so the rounded literals in the
        // table hold.
        EXPECT_FLOAT_EQ(S::RateCalculationManager(status).CalculateRate(), c.expected)
            << "C" << c.completelyWrong << " S" << c.slightlyWrong << " K" << c.correct;
    }
}

} // namespace
