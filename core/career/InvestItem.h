#pragma once

#include "core/career/ShopItemBase.h"

#include <cstdint>

namespace Core {

// Bought by the unit; each unit earns between MinEarn and MaxEarn money per match.
struct InvestItem : ShopItemBase {
    int32_t BoughtItems = 0;
    int32_t Cost = 0;
    int32_t MinEarn = 0;
    int32_t MaxEarn = 0;

    InvestItem() = default;
    InvestItem(std::string name, int32_t cost, int32_t minEarn, int32_t maxEarn)
        : ShopItemBase(std::move(name)), Cost(cost), MinEarn(minEarn), MaxEarn(maxEarn) {}

    // One draw in [MinEarn, MaxEarn], both ends possible, for all the units together.
    int64_t GetProfit() const { return int64_t(DrawWhole(MinEarn, MaxEarn)) * BoughtItems; }

    int32_t GetCost() const override { return Cost; }
    bool IsPurchased() const override { return false; }
    void AddPurchase() override { ++BoughtItems; }
    std::optional<std::string> GetProfitText(const Localization::LocalizationManager& localization) const override;
};

} // namespace Core
