#pragma once

#include "core/career/BlogItem.h"
#include "core/career/BusinessItem.h"
#include "core/career/InvestItem.h"
#include "core/career/LotteryItem.h"
#include "core/career/ShopItem.h"

#include <array>
#include <memory>
#include <string_view>

namespace Core {

struct StatisticsData;

// The shop: one item per field, built from the catalogue.
struct ShopData {
    static constexpr size_t ItemCount = 26;

    std::shared_ptr<ShopItem> CasualClothes = std::make_shared<ShopItem>("CASUAL_CLOTHES", 150);
    std::shared_ptr<ShopItem> BusinessClothes = std::make_shared<ShopItem>("BUSINESS_CLOTHES", 500);
    std::shared_ptr<ShopItem> LeatherJacket = std::make_shared<ShopItem>("LEATHER_JACKET", 350);
    std::shared_ptr<ShopItem> Sneakers = std::make_shared<ShopItem>("SNEAKERS", 70);
    std::shared_ptr<ShopItem> Shoes = std::make_shared<ShopItem>("SHOES", 200);
    std::shared_ptr<ShopItem> CheapWatches = std::make_shared<ShopItem>("CHEAP_WATCH", 150);
    std::shared_ptr<ShopItem> ExpensiveWatches = std::make_shared<ShopItem>("EXPENSIVE_WATCH", 20'000);
    std::shared_ptr<ShopItem> Sunglasses = std::make_shared<ShopItem>("SUNGLASSES", 50);
    std::shared_ptr<ShopItem> Books = std::make_shared<ShopItem>("BOOKS", 100);
    std::shared_ptr<ShopItem> SmartPhone = std::make_shared<ShopItem>("SMARTPHONE", 1'000);
    std::shared_ptr<ShopItem> VideoGame = std::make_shared<ShopItem>("VIDEOGAMES", 500);
    std::shared_ptr<ShopItem> TV = std::make_shared<ShopItem>("TV", 300);
    std::shared_ptr<ShopItem> Treadmill = std::make_shared<ShopItem>("TREADMIL", 250);
    std::shared_ptr<ShopItem> Apartments = std::make_shared<ShopItem>("APPARTMENTS", 80'000);
    std::shared_ptr<ShopItem> BigHouse = std::make_shared<ShopItem>("BIG_HOUSE", 500'000);
    std::shared_ptr<ShopItem> Island = std::make_shared<ShopItem>("ISLAND", 150'000'000);
    std::shared_ptr<ShopItem> Bicycle = std::make_shared<ShopItem>("BICYCLE", 250);
    std::shared_ptr<ShopItem> Car = std::make_shared<ShopItem>("CAR", 50'000);
    std::shared_ptr<ShopItem> Helicopter = std::make_shared<ShopItem>("HELICOPTER", 20'000'000);
    std::shared_ptr<ShopItem> Jet = std::make_shared<ShopItem>("JET", 50'000'000);
    std::shared_ptr<ShopItem> Yacht = std::make_shared<ShopItem>("YACHT", 100'000'000);
    std::shared_ptr<InvestItem> Gold = std::make_shared<InvestItem>("GOLD", 1'000, 0, 1);
    std::shared_ptr<BusinessItem> Business = std::make_shared<BusinessItem>("BUSINESS", 150'000, -1, 2);
    std::shared_ptr<InvestItem> Stocks = std::make_shared<InvestItem>("STOCKS", 100, -5, 5);
    std::shared_ptr<BlogItem> Blog = std::make_shared<BlogItem>("BLOG", 50'000, 0, 1);
    std::shared_ptr<LotteryItem> Lottery = std::make_shared<LotteryItem>("LOTTERY", 100);

    // The items in field order (a missing one is null).
    std::array<ShopItemBase*, ItemCount> GetItems() const;
    // Recreates every missing item from the catalogue, for records saved before the item existed.
    void Fix();
    // The item of that catalogue name, or null.
    ShopItemBase* FindItem(std::string_view name) const;

    // The money covers the item and it is not bought out.
    static bool CanBuy(const ShopItemBase& item, const StatisticsData& statistics);
    // Buys the item if CanBuy holds at that moment, so a repeated or stale tap can neither buy a good twice nor
    // spend money that is not there. False when nothing was bought.
    static bool TryBuy(ShopItemBase& item, StatisticsData& statistics);

    // What the owned items earn after a match, in this order: gold, business, stocks, blog, the lottery draw
    // of a ticket bought since the last match; then negative money or subscribers become 0.
    void ApplyEarnings(StatisticsData& statistics);
};

} // namespace Core
