/*
 * Pins down how Percent clamps its value and how often its chance roll succeeds, at the ends and
 * in between, along with the integer draw of the random generator beneath. Tests that draw seed
 * the shared generator first, so a failure repeats.
 */
#include "core/util/Percent.h"
#include "engine/Random.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using Core::Percent;

TEST(PercentTest, ValuesAreClampedWhenMadeAndWhenSet) {
    struct Case {
        int given;
        int stored;
    };
    for (Case c : {Case{150, 100}, {-5, 0}, {0, 0}, {1, 1}, {50, 50}, {100, 100}, {101, 100}}) {
        EXPECT_EQ(Percent(c.given).Value(), c.stored) << c.given;
        // Starts from 40, which no case expects, so a setter that did nothing would fail.
        Percent p(40);
        p.SetValue(c.given);
        EXPECT_EQ(p.Value(), c.stored) << c.given;
    }
    EXPECT_EQ(Percent().Value(), 0);
}

TEST(PercentTest, ZeroOrLessNeverSucceedsAndDrawsNothing) {
    Engine::Random::Seed(7);
    for (int v : {0, -1, -100}) {
        for (int i = 0; i < 1000; ++i)
            EXPECT_FALSE(Percent::TakeChance(v));
        EXPECT_FALSE(Percent(v).TakeChance());
    }
    // A sure failure leaves the random sequence where it was, so it does not shift later seeded
    // results.
    EXPECT_EQ(Engine::Random::DrawCount(), 0u);
}

TEST(PercentTest, HundredAlwaysSucceeds) {
    Engine::Random::Seed(8);
    for (int i = 0; i < 10000; ++i)
        ASSERT_TRUE(Percent::TakeChance(100));
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(Percent::TakeChance(250));
}

// A chance of v succeeds (v + 1) times in 101, not v times in 100.
TEST(PercentTest, SuccessRateIsValuePlusOneOverHundredAndOne) {
    Engine::Random::Seed(9);
    const int draws = 202000;
    for (int v : {1, 50, 99}) {
        int hits = 0;
        for (int i = 0; i < draws; ++i)
            hits += Percent::TakeChance(v);
        // The value 1 tells the two rules apart: 2/101 is about 0.0198 against 0.01, with a margin
        // of about 0.0015.
        double expected = double(v + 1) / 101.0;
        double sigma = std::sqrt(expected * (1 - expected) / draws);
        EXPECT_NEAR(double(hits) / draws, expected, 5 * sigma) << v;
    }
}

TEST(PercentTest, IntegerDrawWithEqualOrReversedBounds) {
    Engine::Random::Seed(10);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(Engine::Random::Range(4, 4), 4);
    bool low = false, high = false;
    for (int i = 0; i < 1000; ++i) {
        int v = Engine::Random::Range(10, 5);
        ASSERT_GE(v, 5);
        ASSERT_LE(v, 10);
        low |= v == 5;
        // 9 has to turn up, while 10 is allowed but not required.
        high |= v == 9;
    }
    EXPECT_TRUE(low && high);
}

} // namespace
