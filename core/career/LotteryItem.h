#pragma once

#include "core/career/ShopItem.h"

namespace Core {

// The lottery ticket: drawn once after its purchase.
struct LotteryItem : ShopItem {
    bool IsProcessed = false;
    bool IsWon = false;

    LotteryItem() = default;
    LotteryItem(std::string name, int32_t cost) : ShopItem(std::move(name), cost) {}
};

} // namespace Core
