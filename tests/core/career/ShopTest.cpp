/*
 * Checks buying in the shop and what owned items earn after a match. Purchases go through the
 * static CanBuy and TryBuy, which work on an item and the career's statistics, and ApplyEarnings
 * then changes the money and subscribers in those statistics. The earnings are random, so the
 * tests seed the shared generator and either replay the same draws by hand or count results over
 * many tickets. The remaining tests cover rounding, the cap on money, lookup by name and the
 * profit texts.
 */
#include "core/career/ShopData.h"
#include "core/career/StatisticsData.h"
#include "core/localization/LocalizationManager.h"
#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace Core;

StatisticsData WithMoney(int32_t money, int32_t subscribers = 0) {
    StatisticsData statistics;
    statistics.Money = money;
    statistics.SocialNetworkSubscribers = subscribers;
    return statistics;
}

TEST(ShopTest, BuyingTakesTheCostOnceForGoodsAndAgainForInvestments) {
    ShopData shop;
    auto statistics = WithMoney(1'000);
    EXPECT_TRUE(ShopData::TryBuy(*shop.Sneakers, statistics));
    // The sneakers cost 70, so 1,000 leaves 930.
    EXPECT_EQ(statistics.Money, 930);
    EXPECT_TRUE(shop.Sneakers->IsBought);
    EXPECT_FALSE(ShopData::CanBuy(*shop.Sneakers, statistics)) << "a good is bought once";
    EXPECT_FALSE(ShopData::TryBuy(*shop.Sneakers, statistics)) << "a repeated tap buys nothing";
    EXPECT_EQ(statistics.Money, 930);

    // Nine units at 100 each take 900 of the 930 and leave 30, too little for a tenth.
    for (int i = 1; i <= 9; ++i)
        ASSERT_TRUE(ShopData::TryBuy(*shop.Stocks, statistics)) << i;
    EXPECT_EQ(shop.Stocks->BoughtItems, 9);
    EXPECT_EQ(statistics.Money, 30);
    EXPECT_FALSE(shop.Stocks->IsPurchased()) << "investments never sell out";
    EXPECT_FALSE(ShopData::TryBuy(*shop.Stocks, statistics)) << "30 does not cover 100";
    EXPECT_EQ(statistics.Money, 30) << "the purchase never drives the money below zero";

    // The lottery ticket, the business and the blog are bought once like goods.
    statistics.Money = 1'000'000;
    // The casts give the braced list one element type; three different pointer types would not
    // compile in a range-for.
    for (ShopItemBase* item :
         {static_cast<ShopItemBase*>(shop.Lottery.get()), static_cast<ShopItemBase*>(shop.Business.get()),
          static_cast<ShopItemBase*>(shop.Blog.get())}) {
        EXPECT_TRUE(ShopData::TryBuy(*item, statistics)) << *item->Name;
        EXPECT_TRUE(item->IsPurchased()) << *item->Name;
        EXPECT_FALSE(ShopData::TryBuy(*item, statistics)) << *item->Name;
    }
    EXPECT_EQ(statistics.Money, 1'000'000 - 100 - 150'000 - 50'000);
}

TEST(ShopTest, ExactMoneyBuysAndFindItemUsesTheCatalogueName) {
    ShopData shop;
    // Exactly the price of the apartments, so the comparison with the cost must accept equality.
    auto statistics = WithMoney(80'000);
    // The catalogue spells this name with a double P. Lookup is by that exact string, and the
    // usual spelling below finds nothing.
    ShopItemBase* apartments = shop.FindItem("APPARTMENTS");
    ASSERT_EQ(apartments, shop.Apartments.get());
    EXPECT_TRUE(ShopData::TryBuy(*apartments, statistics));
    EXPECT_EQ(statistics.Money, 0);
    EXPECT_EQ(shop.FindItem("APARTMENTS"), nullptr);
    // FindItem has to step over an empty slot and not dereference it.
    shop.Gold.reset();
    EXPECT_EQ(shop.FindItem("GOLD"), nullptr) << "a missing item is not found";
}

TEST(ShopTest, NegativeCostFromASaveIsNeverBought) {
    ShopData shop;
    // Money of 0 is more than -5, so comparing money with cost alone would allow the purchase, and
    // subtracting the cost would add 5.
    shop.Car->Cost = -5;
    auto statistics = WithMoney(0);
    EXPECT_FALSE(ShopData::TryBuy(*shop.Car, statistics));
    EXPECT_EQ(statistics.Money, 0);
}

// The earnings are replayed draw by draw from the same seed: gold, business, stocks, blog, lottery, each drawn
// only when owned, and each applied to the money left by the one before.
TEST(ShopTest, EarningsFollowTheirOrderAndClampAtTheEnd) {
    struct Case {
        const char* name;
        int32_t money, subscribers, gold, stocks;
        bool business, blog, lottery;
    };
    const Case cases[] = {
        {"nothing owned", 500, 100, 0, 0, false, false, false},
        {"everything", 2'000, 10'000, 30, 1'000, true, true, true},
        {"stocks below zero", 2'000, 0, 0, 1'000, false, false, false},
        {"business on no money", 0, 0, 0, 0, true, false, false},
        {"blog", 0, 12'345, 0, 0, false, true, false},
    };
    for (const auto& c : cases)
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            // A new shop for each seed, because a drawn ticket stays processed and would not be
            // drawn again.
            ShopData shop;
            shop.Gold->BoughtItems = c.gold;
            shop.Stocks->BoughtItems = c.stocks;
            shop.Business->IsBought = c.business;
            shop.Blog->IsBought = c.blog;
            shop.Lottery->IsBought = c.lottery;

            Engine::Random::Seed(seed);
            int64_t money = c.money, subscribers = c.subscribers;
            bool won = false;
            // The integer Range leaves out its upper bound, so each unit of gold earns 0 or 1, by
            // one draw for all units: 30 units add 0 or 30.
            if (c.gold) money += int64_t(Engine::Random::Range(0, 2)) * c.gold;
            // A percentage of the money with the gold already added, multiplied before dividing: 2
            // % of 2,030 is 4,060 / 100 = 40. With no money the draw still happens and must be
            // replayed.
            if (c.business) money += Engine::Random::Range(-1, 3) * money / 100;
            // 1,000 units can lose 5,000, which takes 2,000 down to -3,000. The negative sum is
            // carried on and not raised to zero here.
            if (c.stocks) money += int64_t(Engine::Random::Range(-5, 6)) * c.stocks;
            if (c.blog) subscribers += Engine::Random::Range(0, 2) * subscribers / 100;
            // 101 possible values, of which 0 to 5 win.
            if (c.lottery) won = Engine::Random::Range(0, 101) <= 5;
            // The prize is added to the sum as it stands, even below zero: -3,000 becomes
            // 99,997,000. Clamping before this step would give a different result.
            if (won) money = std::min<int64_t>(money + 100'000'000, 1'000'000'000);
            const uint64_t draws = Engine::Random::DrawCount();

            Engine::Random::Seed(seed);
            auto statistics = WithMoney(c.money, c.subscribers);
            shop.ApplyEarnings(statistics);
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            // Equal counts show that an item that is not owned uses no draw. The comparison relies
            // on Seed restarting the count.
            EXPECT_EQ(Engine::Random::DrawCount(), draws);
            EXPECT_EQ(statistics.Money, std::max<int64_t>(money, 0));
            EXPECT_EQ(statistics.SocialNetworkSubscribers, subscribers);
            EXPECT_EQ(shop.Lottery->IsProcessed, c.lottery);
            EXPECT_EQ(shop.Lottery->IsWon, won);
        }
}

TEST(ShopTest, BusinessLossTruncatesTowardZero) {
    ShopData shop;
    shop.Business->IsBought = true;
    // With both ends at -1 the percentage is fixed, whatever the generator returns.
    shop.Business->MinEarn = shop.Business->MaxEarn = -1;
    auto statistics = WithMoney(150);
    shop.ApplyEarnings(statistics);
    EXPECT_EQ(statistics.Money, 149) << "-1 % of 150 is -1.5, which loses 1";
}

TEST(ShopTest, TheTicketIsDrawnOnceAndThePrizeIsCapped) {
    int wins = 0;
    const int tickets = 20'000;
    // A fixed seed makes the number of wins the same in every run, so the statistical check below
    // cannot fail by chance now and then.
    Engine::Random::Seed(7);
    for (int i = 0; i < tickets; ++i) {
        ShopData shop;
        shop.Lottery->IsBought = true;
        // The prize of 100,000,000 would bring this to 1,050,000,000, so every win must hit the
        // cap.
        auto statistics = WithMoney(950'000'000);
        shop.ApplyEarnings(statistics);
        ASSERT_TRUE(shop.Lottery->IsProcessed);
        if (shop.Lottery->IsWon) {
            ++wins;
            EXPECT_EQ(statistics.Money, 1'000'000'000);
        } else {
            EXPECT_EQ(statistics.Money, 950'000'000);
        }
        // The ticket is the only thing owned, so any further draw in the second call would have to
        // be the ticket's.
        const uint64_t before = Engine::Random::DrawCount();
        shop.ApplyEarnings(statistics);
        EXPECT_EQ(Engine::Random::DrawCount(), before) << "a drawn ticket is not drawn again";
    }
    // 6 chances in 101.
    const double expected = tickets * 6.0 / 101.0, sigma = std::sqrt(expected * (1 - 6.0 / 101.0));
    EXPECT_NEAR(wins, expected, 4 * sigma);

    ShopData unbought;
    auto statistics = WithMoney(10);
    unbought.ApplyEarnings(statistics);
    EXPECT_FALSE(unbought.Lottery->IsProcessed) << "an unbought ticket is never drawn";
}

TEST(ShopTest, ProfitTextsForInvestmentsBusinessAndBlogOnly) {
    auto localization = Localization::LocalizationManager::Standalone();
    ShopData shop;
    shop.Stocks->BoughtItems = 1'234;
    // The texts name the highest value that can be drawn, 5 here, while the replayed draw passes 6
    // as its excluded bound.
    EXPECT_EQ(shop.Stocks->GetProfitText(*localization), "Each unit earns -5 to 5 per match. You own 1,234.");
    EXPECT_EQ(shop.Business->GetProfitText(*localization), "Earns from -1% to 2% of your money per match.");
    EXPECT_EQ(shop.Blog->GetProfitText(*localization), "Brings from 0% to 1% more subscribers per match.");
    EXPECT_EQ(shop.Car->GetProfitText(*localization), std::nullopt);
    EXPECT_EQ(shop.Lottery->GetProfitText(*localization), std::nullopt);
    // The text keys are built from the item's name, so renaming an item without its texts fails
    // here.
    for (ShopItemBase* item : shop.GetItems()) {
        EXPECT_TRUE(localization->HasText(*item->Name + "_TITLE")) << *item->Name;
        EXPECT_TRUE(localization->HasText(*item->Name + "_DESCRIPTION")) << *item->Name;
    }
}

} // namespace
