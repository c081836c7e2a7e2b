/*
 * Checks what a match does to the referee's statistics, pay and audience, and what the shop earns
 * afterwards. The tests change the career held by the store, run the statistics controller or the
 * shop update on it, and read the same career back. Where a result is random, a test repeats the
 * call a few hundred times from the same starting value and checks the lowest and highest outcome.
 * The generator is seeded before each test, so these samples repeat from run to run.
 */
#include "ProgressFixtures.h"

#include "core/career/GameDataController.h"
#include "core/progress/GameDataUtil.h"
#include "core/progress/StatisticsDataController.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

using namespace Core;
using namespace ProgressFixtures;

class StatisticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The seed goes first because the career built on the next line starts a season, which may
        // draw from the generator.
        Engine::Random::Seed(31);
        store.Data = Career(1);
    }

    // Looks the career up through the store at each call, so it stays right after SetUp has put a
    // new one there.
    StatisticsData& Stats() { return *store.Data->Statistics; }

    // Declared before the controller, which is given its address. Members are built in this order
    // and destroyed in reverse, so the store outlives its user.
    GameDataController store;
    StatisticsDataController statistics{&store};
};

TEST_F(StatisticsTest, AMatchCountsItsGameRatingFoulsAndDecisions) {
    // P gives one personal foul, T and D in one situation give one technical and one disqualifying
    // foul, and the last D makes two disqualifying. None adds nothing, but its situation still
    // counts as a decision.
    statistics.UpdateStatisticsData(
        Status({Situation(Grade::Correct, {P(), None()}), Situation(Grade::SlightlyWrong, {T(), D()}),
                Situation(Grade::CompletelyWrong, {}, true), Situation(Grade::Correct, {D()})},
               3.5f));
    EXPECT_EQ(Stats().TotalGames, 1);
    EXPECT_EQ(*Stats().Rates, std::vector<float>{3.5f});
    EXPECT_EQ(Stats().TotalPersonalFouls, 1);
    EXPECT_EQ(Stats().TotalTechnicalFouls, 1);
    EXPECT_EQ(Stats().TotalDisqualifyingFouls, 2) << "one situation counts in several totals";
    EXPECT_EQ(Stats().CorrectDecisions, 2);
    EXPECT_EQ(Stats().WrongDecisions, 2) << "slightly wrong and ignored count as wrong";

    const StatisticsData before = Stats();
    // A match without situations adds its game and its rating and nothing else, so the decisions
    // stay at 2 + 2 = 4.
    statistics.UpdateStatisticsData(Status({}, 5));
    EXPECT_EQ(Stats().TotalGames, 2);
    EXPECT_EQ(Stats().Rates->size(), 2u);
    EXPECT_EQ(Stats().TotalPersonalFouls + Stats().TotalTechnicalFouls + Stats().TotalDisqualifyingFouls,
              before.TotalPersonalFouls + before.TotalTechnicalFouls + before.TotalDisqualifyingFouls);
    EXPECT_EQ(Stats().CorrectDecisions + Stats().WrongDecisions, 4);
}

// Band 0 is the best and lies above 4. A rating exactly on a bound belongs to the band below, so
// 4.0 is in band 1 and 3.0 in band 2; 2.0 and less share band 3.
TEST_F(StatisticsTest, RatingBandsAreStrictlyAboveTheirBound) {
    EXPECT_EQ(StatisticsDataController::GetRateBand(5.0f), 0);
    EXPECT_EQ(StatisticsDataController::GetRateBand(4.0001f), 0);
    EXPECT_EQ(StatisticsDataController::GetRateBand(4.0f), 1);
    EXPECT_EQ(StatisticsDataController::GetRateBand(3.0f), 2);
    EXPECT_EQ(StatisticsDataController::GetRateBand(2.0f), 3);
    EXPECT_EQ(StatisticsDataController::GetRateBand(0.0f), 3);
}

// Pay of a match by band and level: the bounds of every cell.
TEST_F(StatisticsTest, PayFollowsTheBandAndTheLevel) {
    struct Case {
        float rate;
        int32_t level;
        int32_t from, to; // to excluded
    };
    // Levels 9 and 0 do not exist in a career, yet they must be paid from a definite range instead
    // of failing.
    for (const Case& c :
         {Case{5.0f, 1, 500, 1000}, Case{5.0f, 4, 4000, 10000}, Case{4.0f, 2, 1000, 2000}, Case{3.0f, 5, 3000, 5000},
          Case{2.0f, 3, 500, 1000}, Case{5.0f, 9, 15000, 50000}, Case{1.0f, 0, 3000, 5000}}) {
        store.Data->Player->Level = c.level;
        int32_t low = INT32_MAX, high = INT32_MIN;
        for (int i = 0; i < 300; ++i) {
            // Reset before each draw, so that low and high measure a single payment and not a
            // growing sum.
            Stats().Money = 0;
            statistics.UpdateMoney(Status({}, c.rate));
            low = std::min(low, Stats().Money);
            high = std::max(high, Stats().Money);
        }
        EXPECT_GE(low, c.from) << c.rate << " at " << c.level;
        EXPECT_LT(high, c.to) << c.rate << " at " << c.level;
        // Guards against a pay that is stuck inside its bounds. For 500 to 1000, at least one of
        // the 300 draws must fall below 550.
        EXPECT_LT(low, c.from + (c.to - c.from) / 10) << "the range is used";
    }
}

TEST_F(StatisticsTest, MoneyStopsAtABillion) {
    Stats().Money = 999'999'500;
    // 999,999,500 + 1000 would be 1,000,000,500 and is cut to the cap. The subtraction after it
    // starts from the cap, which gives exactly minus one billion.
    Stats().AddMoney(1000);
    EXPECT_EQ(Stats().Money, 1'000'000'000);
    Stats().AddMoney(-2'000'000'000);
    EXPECT_EQ(Stats().Money, -1'000'000'000) << "no lower bound when adding";
    store.Data->Player->Name = GameDataUtil::TestRefereeName();
    GameDataUtil::AllowTestReferee(true);
    struct Disallow {
        ~Disallow() { GameDataUtil::AllowTestReferee(false); }
    } disallow;
    Stats().Money = 0;
    // The test referee is paid 500,000,000 even for a rating of 1. Three payments would make 1.5
    // billion, so the last one meets the cap.
    statistics.UpdateMoney(Status({}, 1));
    EXPECT_EQ(Stats().Money, 500'000'000);
    statistics.UpdateMoney(Status({}, 1));
    statistics.UpdateMoney(Status({}, 1));
    EXPECT_EQ(Stats().Money, 1'000'000'000);
}

// The audience after one match by band: the upper bands add their fixed draws, the lower two take away a share of
// the audience (at least the level's bound), never below none.
TEST_F(StatisticsTest, SubscribersFollowTheBand) {
    struct Case {
        const char* name;
        float rate;
        int32_t level, before, lowest, highest;
    };
    // Both bounds are included here, unlike the upper bound of the pay table. At level 1 an
    // audience of 1,000,000 loses between 50 and 40 % in a poor match, which leaves 600,000 to
    // 999,950.
    const Case cases[] = {
        {"a perfect match at level 1 adds up to 99", 5, 1, 0, 0, 99},
        {"a good match at level 1 adds up to 49", 3.5f, 1, 0, 0, 49},
        {"a good match at level 3", 3.5f, 3, 2'000, 3'000, 6'999},
        {"a middling match loses 50 up to 30 %", 2.5f, 1, 1'000'000, 700'000, 999'950},
        {"a poor match loses 50 up to 40 %", 1.5f, 1, 1'000'000, 600'000, 999'950},
        {"a poor match at level 3 loses at least 500", 1.5f, 3, 1'000'000, 600'000, 999'500},
        {"a small audience falls no lower than none", 1.5f, 1, 20, 0, 14},
        {"no audience stays none", 2.5f, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        store.Data->Player->Level = c.level;
        int32_t lowest = INT32_MAX, highest = INT32_MIN;
        for (int i = 0; i < 300; ++i) {
            // Set again for each draw, otherwise the losses would add up and pass the lower bound.
            Stats().SocialNetworkSubscribers = c.before;
            statistics.UpdateSubscribers(Status({}, c.rate));
            lowest = std::min(lowest, Stats().SocialNetworkSubscribers);
            highest = std::max(highest, Stats().SocialNetworkSubscribers);
        }
        EXPECT_GE(lowest, c.lowest) << c.name;
        EXPECT_LE(highest, c.highest) << c.name;
    }
    // Ten below the cap of 100,000,000, so the gain of a perfect match at level 4 runs into it.
    // Taking away 200,000,000 then stops at zero, while money may go negative when added to.
    Stats().SocialNetworkSubscribers = 99'999'990;
    store.Data->Player->Level = 4;
    statistics.UpdateSubscribers(Status({}, 5));
    EXPECT_EQ(Stats().SocialNetworkSubscribers, 100'000'000);
    Stats().AddSubscribers(-200'000'000);
    EXPECT_EQ(Stats().SocialNetworkSubscribers, 0);
}

TEST_F(StatisticsTest, AveragesAndShares) {
    EXPECT_FALSE(Stats().GetAverageRate()) << "no average before the first game";
    EXPECT_EQ(Stats().GetCorrectDecisionsPercent(), 0.0f);
    EXPECT_EQ(Stats().GetWrongDecisionsPercent(), 0.0f);
    // The number of games agrees with the two ratings, whose average is (4 + 3) / 2 = 3.5. Nine
    // correct decisions out of ten give 90 % and 10 %.
    Stats().TotalGames = 2;
    *Stats().Rates = {4.0f, 3.0f};
    Stats().CorrectDecisions = 9;
    Stats().WrongDecisions = 1;
    EXPECT_FLOAT_EQ(*Stats().GetAverageRate(), 3.5f);
    EXPECT_FLOAT_EQ(Stats().GetCorrectDecisionsPercent(), 90.0f);
    EXPECT_FLOAT_EQ(Stats().GetWrongDecisionsPercent(), 10.0f);
    Stats().SocialNetworkSubscribers = 10'000;
    for (int i = 0; i < 100; ++i) {
        // The delta is drawn between the two shares of the audience: 0 and 0.25 of 10,000 give 0
        // to 2,500.
        const int32_t delta = Stats().GetSubscribersDelta(0, 0.25f);
        EXPECT_GE(delta, 0);
        EXPECT_LE(delta, 2'500);
    }
}

// The shop's earnings after a match, with the default catalogue.
class ShopEarningsTest : public StatisticsTest {};

TEST_F(ShopEarningsTest, InvestmentsBusinessAndBlogEarnInTheirRanges) {
    ShopData& shop = *store.Data->Shop;
    shop.Gold->BoughtItems = 3;
    shop.Stocks->BoughtItems = 10;
    shop.Business->IsBought = true;
    shop.Blog->IsBought = true;
    for (int i = 0; i < 200; ++i) {
        // Both values start afresh in each round, because the ranges below hold for one update
        // only.
        Stats().Money = 100'000;
        Stats().SocialNetworkSubscribers = 10'000;
        store.Data->UpdateShop();
        // Gold 0..3, stocks -50..50, then the business -1 %..+2 % of that.
        EXPECT_GE(Stats().Money, int32_t((100'000 - 50) * 0.99) - 1);
        // Three gold and ten stocks add at most 53, and 100,053 * 1.02 is 102,054.06. The extra 1
        // here and above leaves room for rounding.
        EXPECT_LE(Stats().Money, int32_t((100'000 + 53) * 1.02) + 1);
        // The blog either adds nothing or 1 % of 10,000, which is 100.
        EXPECT_TRUE(Stats().SocialNetworkSubscribers == 10'000 || Stats().SocialNetworkSubscribers == 10'100);
    }
}

TEST_F(ShopEarningsTest, NegativeMoneyEndsAtZero) {
    ShopData& shop = *store.Data->Shop;
    shop.Stocks->BoughtItems = 1000;
    // Equal bounds take the chance out: 1000 stocks at -5 each lose 5000, so 2000 would become
    // -3000 and must end at 0.
    shop.Stocks->MinEarn = shop.Stocks->MaxEarn = -5;
    Stats().Money = 2000;
    Stats().SocialNetworkSubscribers = -3;
    store.Data->UpdateShop();
    EXPECT_EQ(Stats().Money, 0);
    EXPECT_EQ(Stats().SocialNetworkSubscribers, 0);
}

TEST_F(ShopEarningsTest, ALotteryTicketIsDrawnOnceAfterTheNextMatch) {
    ShopData& shop = *store.Data->Shop;
    int won = 0;
    // At 6 wins in 101 about 178 of 3000 tickets win. The tolerance of 0.015 allows about 45 more
    // or fewer.
    const int tickets = 3000;
    for (int i = 0; i < tickets; ++i) {
        shop.Lottery->IsBought = true;
        // Makes the ticket new again; a processed one would be skipped by the update.
        shop.Lottery->IsProcessed = false;
        // Close enough to the cap that a win must reach it.
        Stats().Money = 950'000'000;
        store.Data->UpdateShop();
        EXPECT_TRUE(shop.Lottery->IsProcessed);
        if (shop.Lottery->IsWon) {
            ++won;
            EXPECT_EQ(Stats().Money, 1'000'000'000) << "the prize is capped";
        }
        // The number of draws is compared because a second drawing that lost would leave no trace
        // in the money.
        const uint64_t draws = Engine::Random::DrawCount();
        store.Data->UpdateShop();
        EXPECT_EQ(Engine::Random::DrawCount(), draws) << "a drawn ticket is not drawn again";
    }
    // 6 in 101.
    EXPECT_NEAR(double(won) / tickets, 6.0 / 101, 0.015);
}

} // namespace
