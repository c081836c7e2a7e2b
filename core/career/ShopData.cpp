/*
 * Implements the shop: it lists and finds items, fills in missing ones, sells them against the
 * money in StatisticsData and pays out what owned items earn. A purchase takes the cost from the
 * money and records itself in the item. ApplyEarnings later reads those flags and unit counts to
 * change money and subscribers. Lookup by name and the payout both tolerate null items, while Fix
 * replaces nulls and leaves existing items, with their purchases, untouched.
 */
#include "core/career/ShopData.h"

#include "core/career/StatisticsData.h"
#include "core/util/Percent.h"

#include <algorithm>
#include <limits>

namespace Core {

// The pointers are borrowed from the shared_ptr fields, so they stay valid only while those fields
// keep their items. A new field needs an entry here and a higher ItemCount; too few entries would
// leave null pointers at the end.
std::array<ShopItemBase*, ShopData::ItemCount> ShopData::GetItems() const {
    return {CasualClothes.get(),
            BusinessClothes.get(),
            LeatherJacket.get(),
            Sneakers.get(),
            Shoes.get(),
            CheapWatches.get(),
            ExpensiveWatches.get(),
            Sunglasses.get(),
            Books.get(),
            SmartPhone.get(),
            VideoGame.get(),
            TV.get(),
            Treadmill.get(),
            Apartments.get(),
            BigHouse.get(),
            Island.get(),
            Bicycle.get(),
            Car.get(),
            Helicopter.get(),
            Jet.get(),
            Yacht.get(),
            Gold.get(),
            Business.get(),
            Stocks.get(),
            Blog.get(),
            Lottery.get()};
}

void ShopData::Fix() {
    const ShopData catalogue;
    auto restore = [](auto& item, const auto& fresh) {
        // Copies the item as its concrete type, such as InvestItem, so nothing is sliced to the
        // base and the copy outlives the local catalogue.
        if (!item) item = std::make_shared<std::remove_cvref_t<decltype(*fresh)>>(*fresh);
    };
    restore(CasualClothes, catalogue.CasualClothes);
    restore(BusinessClothes, catalogue.BusinessClothes);
    restore(LeatherJacket, catalogue.LeatherJacket);
    if (!Sneakers) Sneakers = std::make_shared<ShopItem>("SNEAKERS", 100); // older careers priced them at 100
    restore(Shoes, catalogue.Shoes);
    restore(CheapWatches, catalogue.CheapWatches);
    restore(ExpensiveWatches, catalogue.ExpensiveWatches);
    restore(Sunglasses, catalogue.Sunglasses);
    restore(Books, catalogue.Books);
    restore(SmartPhone, catalogue.SmartPhone);
    restore(VideoGame, catalogue.VideoGame);
    restore(TV, catalogue.TV);
    restore(Treadmill, catalogue.Treadmill);
    restore(Apartments, catalogue.Apartments);
    restore(BigHouse, catalogue.BigHouse);
    restore(Island, catalogue.Island);
    restore(Bicycle, catalogue.Bicycle);
    restore(Car, catalogue.Car);
    restore(Helicopter, catalogue.Helicopter);
    restore(Jet, catalogue.Jet);
    restore(Yacht, catalogue.Yacht);
    restore(Gold, catalogue.Gold);
    restore(Business, catalogue.Business);
    restore(Stocks, catalogue.Stocks);
    restore(Blog, catalogue.Blog);
    restore(Lottery, catalogue.Lottery);
}

// Null and nameless items are skipped, and of two items with the same name the earlier field wins.
ShopItemBase* ShopData::FindItem(std::string_view name) const {
    for (ShopItemBase* item : GetItems())
        if (item && item->Name && *item->Name == name) return item;
    return nullptr;
}

bool ShopData::CanBuy(const ShopItemBase& item, const StatisticsData& statistics) {
    // Money equal to the cost is enough. The test for a negative cost matters because TryBuy
    // subtracts it, which would add money.
    return !item.IsPurchased() && item.GetCost() >= 0 && statistics.Money >= item.GetCost();
}

bool ShopData::TryBuy(ShopItemBase& item, StatisticsData& statistics) {
    if (!CanBuy(item, statistics)) return false;
    statistics.Money -= item.GetCost();
    item.AddPurchase();
    return true;
}

namespace {

constexpr int32_t LotteryChance = 5;
constexpr int32_t LotteryPrize = 100'000'000;

} // namespace

void ShopData::ApplyEarnings(StatisticsData& statistics) {
    if (Gold && Gold->BoughtItems > 0) statistics.AddMoney(Gold->GetProfit());
    // The percentage applies to the money after gold has paid, and 64 bits keep the product from
    // overflowing. At 2 percent, 1,000 gains 20.
    if (Business && Business->IsBought)
        statistics.AddMoney(int64_t(Business->GetProfitPercent()) * statistics.Money / 100);
    if (Stocks && Stocks->BoughtItems > 0) statistics.AddMoney(Stocks->GetProfit());
    if (Blog && Blog->IsBought) {
        // No upper bound here beyond what the count can hold.
        int64_t subscribers = statistics.SocialNetworkSubscribers;
        // Integer division drops fractions: at 1 percent, 250 subscribers gain 2 and fewer than
        // 100 gain none.
        subscribers += int64_t(Blog->GetProfitPercent()) * subscribers / 100;
        statistics.SocialNetworkSubscribers =
            int32_t(std::min<int64_t>(subscribers, std::numeric_limits<int32_t>::max()));
    }
    if (Lottery && Lottery->IsBought && !Lottery->IsProcessed) {
        // Set whether the ticket wins or loses, so later matches don't draw it again.
        Lottery->IsProcessed = true;
        Lottery->IsWon = Percent::TakeChance(LotteryChance);
        if (Lottery->IsWon) statistics.AddMoney(LotteryPrize);
    }
    statistics.Money = std::max(statistics.Money, 0);
    statistics.SocialNetworkSubscribers = std::max(statistics.SocialNetworkSubscribers, 0);
}

} // namespace Core
