#pragma once

#include "core/career/ShopItemBase.h"

#include <cstdint>

namespace Core {

// Bought once; gains between MinSubscribers and MaxSubscribers percent of the subscribers per match.
struct BlogItem : ShopItemBase {
    bool IsBought = false;
    int32_t Cost = 0;
    int32_t MinSubscribers = 0;
    int32_t MaxSubscribers = 0;

    BlogItem() = default;
    BlogItem(std::string name, int32_t cost, int32_t minSubscribers, int32_t maxSubscribers)
        : ShopItemBase(std::move(name)), Cost(cost), MinSubscribers(minSubscribers), MaxSubscribers(maxSubscribers) {}

    // A whole percent of the subscribers, drawn in [MinSubscribers, MaxSubscribers].
    int32_t GetProfitPercent() const { return DrawWhole(MinSubscribers, MaxSubscribers); }

    int32_t GetCost() const override { return Cost; }
    bool IsPurchased() const override { return IsBought; }
    void AddPurchase() override { IsBought = true; }
    std::optional<std::string> GetProfitText(const Localization::LocalizationManager& localization) const override;
};

} // namespace Core
