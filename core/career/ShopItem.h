/*
 * Pairs a fixed price with a flag: AddPurchase sets it and IsPurchased reports it, which makes
 * ShopData::CanBuy refuse the item from then on.
 */
#pragma once

#include "core/career/ShopItemBase.h"

#include <cstdint>

namespace Core {

// A good bought once.
struct ShopItem : ShopItemBase {
    int32_t Cost = 0;
    bool IsBought = false;

    ShopItem() = default;
    ShopItem(std::string name, int32_t cost) : ShopItemBase(std::move(name)), Cost(cost) {}

    int32_t GetCost() const override { return Cost; }
    bool IsPurchased() const override { return IsBought; }
    void AddPurchase() override { IsBought = true; }
};

} // namespace Core
