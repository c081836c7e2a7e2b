/*
 * Exercises the general helpers: random picks, shuffles and enum values, then rounding, number
 * grouping and country icons. The random tests seed the generator and draw often enough to meet
 * each outcome they expect; the others are mostly tables that lean on edge values such as INT_MIN,
 * zero steps and unknown names.
 */
#include "core/util/Utils.h"
#include "core/career/Region.h"
#include "core/career/TeamColor.h"

#include <gtest/gtest.h>

#include <climits>
#include <list>
#include <map>
#include <set>
#include <stdexcept>

namespace {

using Core::Util::Utils;

TEST(UtilsTest, TakeRandomReachesEveryElementAndRefusesAnEmptyList) {
    Engine::Random::Seed(1);
    std::vector<int> items{3, 5, 7, 11};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(Utils::TakeRandom(items));
    EXPECT_EQ(seen, std::set<int>(items.begin(), items.end()));

    // A list has no index operator, so the pick must also work on containers that can only be
    // walked.
    std::list<std::string> names{"a", "b"};
    std::set<std::string> seenNames;
    for (int i = 0; i < 100; ++i)
        seenNames.insert(Utils::TakeRandom(names));
    EXPECT_EQ(seenNames.size(), 2u);

    std::vector<int> empty;
    // An empty container has nothing to return, so callers get an exception and must check for
    // emptiness first if that can happen.
    EXPECT_THROW(Utils::TakeRandom(empty), std::out_of_range);
    std::vector<int> emptyToo;
    EXPECT_THROW(Utils::TakeRandomAndRemove(emptyToo), std::out_of_range);
}

TEST(UtilsTest, TakeRandomAndRemoveTakesOutTheFirstEqualElement) {
    Engine::Random::Seed(2);
    for (int round = 0; round < 50; ++round) {
        // Whichever "x" is drawn, the first one goes, so the rest is always "y", "x" in that
        // order; removing the drawn position could leave "x", "y".
        std::vector<std::string> items{"x", "y", "x"};
        std::string picked = Utils::TakeRandomAndRemove(items);
        ASSERT_EQ(items.size(), 2u);
        if (picked == "x")
            EXPECT_EQ(items, (std::vector<std::string>{"y", "x"}));
        else
            EXPECT_EQ(items, (std::vector<std::string>{"x", "x"}));
    }
    // A unique_ptr cannot be copied, so the picked element has to be moved out to the caller; the
    // one left behind must still hold its value.
    std::vector<std::unique_ptr<int>> owned;
    owned.push_back(std::make_unique<int>(1));
    owned.push_back(std::make_unique<int>(2));
    auto taken = Utils::TakeRandomAndRemove(owned);
    ASSERT_TRUE(taken);
    EXPECT_EQ(owned.size(), 1u);
    EXPECT_NE(*owned[0], *taken);
}

TEST(UtilsTest, ShuffleIsAUniformPermutationThatRepeatsUnderASeed) {
    std::vector<int> items{1, 2, 3};
    std::map<std::vector<int>, int> counts;
    Engine::Random::Seed(3);
    const int rounds = 60000;
    for (int i = 0; i < rounds; ++i)
        ++counts[Utils::Shuffle(items)];
    ASSERT_EQ(counts.size(), 6u);
    // Three items have six orders, so each is due 10000 times in 60000 rounds. The standard
    // deviation is about 91, which puts the margin of 500 beyond five of them.
    for (const auto& [order, count] : counts)
        EXPECT_NEAR(count, rounds / 6, 500);

    Engine::Random::Seed(4);
    auto first = Utils::Shuffle(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8});
    // The first shuffle moved the generator on, so the same seed is set again before the second.
    Engine::Random::Seed(4);
    EXPECT_EQ(Utils::Shuffle(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}), first);
    EXPECT_TRUE(Utils::Shuffle(std::vector<int>{}).empty());
}

TEST(UtilsTest, RandomEnumValueReachesEveryDeclaredValue) {
    Engine::Random::Seed(5);
    std::set<Core::TeamColor> seen;
    for (int i = 0; i < 300; ++i)
        seen.insert(Utils::GetRandomEnumValue<Core::TeamColor>());
    EXPECT_EQ(seen.size(), 6u);
    // One draw is compared with one fixed value, so a second region that could be drawn would make
    // this check depend on the seed.
    EXPECT_EQ(Utils::GetRandomEnumValue<Core::Region>(), Core::Region::America);
}

TEST(UtilsTest, RoundTruncatesTowardZeroToTheStep) {
    struct Case {
        int value, step, expected;
    };
    // -1999 goes to -1000, not down to -2000, and a step of 0 gives 0 instead of dividing by it.
    // INT_MIN / -1 does not fit an int, so that case must not be divided as plain ints.
    for (Case c : {Case{1999, 1000, 1000},
                   {-1999, 1000, -1000},
                   {2500, 500, 2500},
                   {499, 500, 0},
                   {7, 0, 0},
                   {INT_MIN, -1, INT_MIN},
                   {INT_MIN, 1, INT_MIN},
                   {INT_MAX, 1000, 2147483000}})
        EXPECT_EQ(Utils::Round(c.value, c.step), c.expected) << c.value << " / " << c.step;
}

TEST(UtilsTest, PrettyNumbersGroupDigitsByThreeWithCommas) {
    struct Case {
        long long value;
        const char* text;
    };
    // The minus sign is not counted as a digit, or -999 would gain a comma. LLONG_MIN has no
    // positive counterpart in its type, so it cannot simply be negated first.
    for (Case c : {Case{0, "0"},
                   {999, "999"},
                   {1000, "1,000"},
                   {100000, "100,000"},
                   {1234567, "1,234,567"},
                   {-1234, "-1,234"},
                   {-999, "-999"},
                   {INT_MIN, "-2,147,483,648"},
                   {LLONG_MIN, "-9,223,372,036,854,775,808"}})
        EXPECT_EQ(Utils::ToPrettyNumber(c.value), c.text);
}

TEST(UtilsTest, CountryIconsOnlyForNationalTeams) {
    EXPECT_EQ(Utils::GetCountryIconPath("USA_TEAM"), "Sprites/Flags/USA");
    EXPECT_EQ(Utils::GetCountryIconPath("GREECE_TEAM"), "Sprites/Flags/Greece");
    // The lookup minds letter case, and a name it does not know gives an empty path and a null
    // icon.
    EXPECT_EQ(Utils::GetCountryIconPath("usa_team"), "");
    EXPECT_EQ(Utils::GetCountryIcon("BOSTON_TEAM"), nullptr);
    for (const char* team : {"USA_TEAM", "CHINA_TEAM", "FRANCE_TEAM", "AUSTRALIA_TEAM", "ARGENTINA_TEAM", "SERBIA_TEAM",
                             "GREECE_TEAM", "SPAIN_TEAM"})
        EXPECT_NE(Utils::GetCountryIcon(team), nullptr) << team;
    EXPECT_EQ(Utils::ToColor("x", "#FF0000"), "<color=#FF0000>x</color>");
}

} // namespace
