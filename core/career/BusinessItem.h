#pragma once

#include "core/career/ShopItemBase.h"

#include <cstdint>

namespace Core {

// Bought once; earns between MinEarn and MaxEarn percent of all money per match.
struct BusinessItem : ShopItemBase {
    bool IsBought = false;
    int32_t Cost = 0;
    int32_t MinEarn = 0;
    int32_t MaxEarn = 0;

    BusinessItem() = default;
    BusinessItem(std::string name, int32_t cost, int32_t minEarn, int32_t maxEarn)
        : ShopItemBase(std::move(name)), Cost(cost), MinEarn(minEarn), MaxEarn(maxEarn) {}

    // A whole percent of all money, drawn in [MinEarn, MaxEarn].
    int32_t GetProfitPercent() const { return DrawWhole(MinEarn, MaxEarn); }

    int32_t GetCost() const override { return Cost; }
    bool IsPurchased() const override { return IsBought; }
    void AddPurchase() override { IsBought = true; }
    std::optional<std::string> GetProfitText(const Localization::LocalizationManager& localization) const override;
};

} // namespace Core
