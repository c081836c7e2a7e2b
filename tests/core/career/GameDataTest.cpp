/*
 * Checks the rules that career records keep by themselves, without files or scenes. GameData
 * limits its lists of e-mails and news, tells a default career from a named one, knows when the
 * cup is decided and fills in parts that are missing. ShopData is checked for its price list and
 * for recreating missing items while keeping the others. Tests that compare pointers do so to tell
 * an object that was kept from an equal one that was rebuilt.
 */
#include "core/career/GameData.h"
#include "core/career/HackerEmailData.h"
#include "engine/Clock.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace {

using namespace Core;

TEST(GameDataTest, AddEmailKeepsTheNewestTen) {
    GameData data;
    // Money serves as a serial number for the e-mails, so the ones that remain can be recognised
    // afterwards.
    for (int i = 0; i < 11; ++i) {
        auto email = std::make_shared<HackerEmailData>();
        email->Money = i;
        data.AddEmail(email);
        // The size grows from 1 to 10 and stays there: at i = 9 it is 10, and at i = 10 the
        // minimum of 11 and 10 is 10 again.
        EXPECT_EQ(data.Emails->size(), std::min<size_t>(i + 1, 10));
    }
    // The e-mail with Money 0 was dropped, so position 0 holds 1 and position 9 holds 10: oldest
    // first, newest last.
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(std::static_pointer_cast<HackerEmailData>((*data.Emails)[i])->Money, static_cast<int>(i + 1));
    // A list that grew past the limit elsewhere is cut back to ten on the next e-mail.
    for (int i = 0; i < 5; ++i)
        data.Emails->push_back(std::make_shared<HackerEmailData>());
    // The list holds 15 here and would reach 16, so six have to go at once. Removing a single
    // e-mail per call would leave 15.
    data.AddEmail(std::make_shared<HackerEmailData>());
    EXPECT_EQ(data.Emails->size(), 10u);
}

TEST(GameDataTest, AddNewsKeepsTheNewestHundred) {
    GameData data;
    // Titles run from 0 to 100. The 101st item pushes out title 0, which leaves 1 in front and 100
    // at the back.
    for (int i = 0; i < 101; ++i) {
        auto news = std::make_shared<NewspaperData>();
        news->TitleKey = std::to_string(i);
        data.AddNews(news);
    }
    ASSERT_EQ(data.News->size(), 100u);
    EXPECT_EQ(*data.News->front()->TitleKey, "1");
    EXPECT_EQ(*data.News->back()->TitleKey, "100");
}

TEST(GameDataTest, IsDefaultUntilTheRefereeHasAName) {
    GameData data;
    EXPECT_TRUE(data.IsDefault());
    // A name that is absent counts the same as the name of a new record, so IsDefault must cope
    // with null.
    data.Player->Name.reset();
    EXPECT_TRUE(data.IsDefault());
    auto first = std::make_shared<GameInfo>();
    first->HomeTeam = "STREET_TEAM_1";
    // Traces of an earlier career, set so that the checks below can tell whether CreateNewPlayer
    // starts a new player or reuses the old one.
    data.Player->GameEndViewed = true;
    data.Player->MaxAchievedLevel = 4;
    data.CreateNewPlayer("Ann", 3, Region::America, first);
    EXPECT_FALSE(data.IsDefault());
    const auto& p = *data.Player;
    EXPECT_EQ(*p.Name, "Ann");
    EXPECT_EQ(p.TypeIndex, 3);
    EXPECT_EQ(p.Level, 1);
    EXPECT_EQ(p.MaxAchievedLevel, 1) << "a new referee, not the old one renamed";
    EXPECT_FALSE(p.GameEndViewed);
    // Compares pointers: the player shares the game that was passed in and does not copy it.
    EXPECT_EQ(p.NextGameInfo, first);
}

TEST(GameDataTest, TheGameIsFinishedOnceTheCupFinalHasAWinner) {
    GameData data;
    EXPECT_FALSE(data.IsGameFinished());
    data.WorldCup->FinalGame = std::make_shared<WorldCupPlayoffRound>();
    EXPECT_FALSE(data.IsGameFinished()) << "unplayed: 0 : 0";
    // An equal score does not finish the game, however high it is. So the test is for a difference
    // in goals, not for goals as such.
    data.WorldCup->FinalGame->FirstTeamGoals = data.WorldCup->FinalGame->SecondTeamGoals = 80;
    EXPECT_FALSE(data.IsGameFinished()) << "tied";
    // At 80 to 81 the second team leads, and a win for either side has to count, not just one for
    // the first team.
    data.WorldCup->FinalGame->SecondTeamGoals = 81;
    EXPECT_TRUE(data.IsGameFinished());
}

TEST(GameDataTest, FixFillsWhatOlderRecordsLack) {
    // Pins the year that Fix is expected to give to the season it starts.
    Engine::Clock::SetOverride(Engine::DateTime{2030, 3, 1, 9, 0, 0, 0});
    Engine::LogCapture log;
    GameData data;
    data.Season.reset();
    data.Shop.reset();
    data.SocialNetwork.reset();
    data.AllGeneratedInterviews.reset();
    data.WorldCup.reset();
    // Fix is called with null here, so it has to manage without the object this argument would
    // supply.
    data.Fix(nullptr);
    EXPECT_TRUE(log.Contains("Fixing Season data"));
    ASSERT_TRUE(data.Season && data.Shop && data.SocialNetwork && data.AllGeneratedInterviews && data.WorldCup);
    EXPECT_EQ(data.Season->Year, 2030) << "a started season carries this year";
    EXPECT_EQ(data.WorldCup->Year, 0) << "the cup is not drawn";
    EXPECT_TRUE(data.SocialNetwork->IsViewed);
    // A complete record is left alone.
    log.Clear();
    // Kept to compare pointers after the second call. A season that was rebuilt with the same
    // values would still fail the check, as progress in it would be lost.
    auto season = data.Season;
    data.Fix(nullptr);
    EXPECT_EQ(data.Season, season);
    EXPECT_FALSE(log.Contains("Fixing Season data"));
    // The override is shared by the whole process, so it is lifted before the next test.
    Engine::Clock::SetOverride(std::nullopt);
}

TEST(ShopDataTest, TheCatalogueInFieldOrder) {
    // Has to stay in the order in which GetItems returns the items, as they are paired by
    // position. A new shop item needs its entry here at the same place, or the loop runs past the
    // end of this table.
    const std::pair<const char*, int> catalogue[] = {{"CASUAL_CLOTHES", 150},
                                                     {"BUSINESS_CLOTHES", 500},
                                                     {"LEATHER_JACKET", 350},
                                                     {"SNEAKERS", 70},
                                                     {"SHOES", 200},
                                                     {"CHEAP_WATCH", 150},
                                                     {"EXPENSIVE_WATCH", 20000},
                                                     {"SUNGLASSES", 50},
                                                     {"BOOKS", 100},
                                                     {"SMARTPHONE", 1000},
                                                     {"VIDEOGAMES", 500},
                                                     {"TV", 300},
                                                     {"TREADMIL", 250},
                                                     {"APPARTMENTS", 80000},
                                                     {"BIG_HOUSE", 500000},
                                                     {"ISLAND", 150000000},
                                                     {"BICYCLE", 250},
                                                     {"CAR", 50000},
                                                     {"HELICOPTER", 20000000},
                                                     {"JET", 50000000},
                                                     {"YACHT", 100000000},
                                                     {"GOLD", 1000},
                                                     {"BUSINESS", 150000},
                                                     {"STOCKS", 100},
                                                     {"BLOG", 50000},
                                                     {"LOTTERY", 100}};
    ShopData shop;
    auto items = shop.GetItems();
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(*items[i]->Name, catalogue[i].first);
        int cost = 0;
        // Cost is not reachable through the common type, so each kind of item is tried in turn. A
        // cast to the wrong type gives null and leaves the cost alone; an item of an unlisted type
        // would keep 0 and fail the comparison.
        if (auto* item = dynamic_cast<ShopItem*>(items[i])) cost = item->Cost;
        if (auto* item = dynamic_cast<InvestItem*>(items[i])) cost = item->Cost;
        if (auto* item = dynamic_cast<BusinessItem*>(items[i])) cost = item->Cost;
        if (auto* item = dynamic_cast<BlogItem*>(items[i])) cost = item->Cost;
        EXPECT_EQ(cost, catalogue[i].second) << catalogue[i].first;
    }
    // The lower limits are negative, so an investment or a business can lose money as well as earn
    // it.
    EXPECT_EQ(shop.Stocks->MinEarn, -5);
    EXPECT_EQ(shop.Business->MinEarn, -1);
    EXPECT_EQ(shop.Blog->MaxSubscribers, 1);
}

TEST(ShopDataTest, FixRecreatesOnlyMissingItems) {
    ShopData shop;
    // A purchase that would be lost if Fix replaced the car, while the pointer saved next shows
    // whether it is still the same object.
    shop.Car->IsBought = true;
    auto car = shop.Car;
    shop.Sneakers.reset();
    shop.CasualClothes.reset();
    shop.Stocks.reset();
    shop.Lottery.reset();
    shop.Fix();
    EXPECT_EQ(shop.Car, car);
    EXPECT_TRUE(shop.Car->IsBought);
    // The catalogue price is 70, so a fix that simply took the item from a new shop would fail
    // here. Code that changes either price must keep the two apart.
    EXPECT_EQ(shop.Sneakers->Cost, 100) << "a recreated pair of sneakers costs 100";
    EXPECT_EQ(*shop.CasualClothes->Name, "CASUAL_CLOTHES");
    // A recreated item needs its earning limits as well as its name, as it would otherwise yield
    // nothing.
    EXPECT_EQ(shop.Stocks->MaxEarn, 5);
    EXPECT_EQ(*shop.Lottery->Name, "LOTTERY");
    EXPECT_FALSE(shop.Lottery->IsProcessed);
}

} // namespace
