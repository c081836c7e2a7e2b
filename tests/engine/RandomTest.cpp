/*
 * Checks that equal seeds repeat a sequence and that ranges keep their bounds; each test seeds the
 * shared generator first, so its draws are the same on every run.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <set>

using namespace Engine;

TEST(RandomTest, SeededRunsRepeat) {
    Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(Random::Range(0, 1000));
    Random::Seed(42);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Random::Range(0, 1000), first[std::size_t(i)]);
}

TEST(RandomTest, IntegerRangeIsHalfOpenAndCoversEveryValue) {
    Random::Seed(1);
    struct Case {
        int a, b, lo, hi;
    } cases[] = {{0, 101, 0, 100}, {5, 5, 5, 5}, {10, 3, 3, 9}, {-3, 2, -3, 1}, {0, 1, 0, 0}};
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            int v = Random::Range(c.a, c.b);
            ASSERT_GE(v, c.lo);
            ASSERT_LE(v, c.hi);
            seen.insert(v);
        }
        EXPECT_EQ(int(seen.size()), c.hi - c.lo + 1) << c.a << ".." << c.b;
    }
}

TEST(RandomTest, RealRangeReachesBothEndsOnlyWithin) {
    Random::Seed(3);
    // They start at the wrong ends so that the first draw replaces both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = Random::Range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1 - 1e-4f);
}
