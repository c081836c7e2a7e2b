#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Core {

namespace Localization {
class LocalizationManager;
}

// Base of every shop entry; the name is the catalogue key and the stem of the item's text keys.
struct ShopItemBase {
    std::optional<std::string> Name;

    virtual ~ShopItemBase() = default;

    // The price of one purchase (one unit of an investment).
    virtual int32_t GetCost() const = 0;
    // True once an item sold only once has been bought; investments are never bought out.
    virtual bool IsPurchased() const = 0;
    // What one purchase gives: the item, or one more unit of an investment.
    virtual void AddPurchase() = 0;
    // The buy dialog's line on what the item earns; goods earn nothing and have none.
    virtual std::optional<std::string> GetProfitText(const Localization::LocalizationManager&) const {
        return std::nullopt;
    }

protected:
    // A whole number in [min, max], both ends possible.
    static int32_t DrawWhole(int32_t min, int32_t max);

    ShopItemBase() = default;
    explicit ShopItemBase(std::string name) : Name(std::move(name)) {}
    ShopItemBase(const ShopItemBase&) = default;
    ShopItemBase& operator=(const ShopItemBase&) = default;
};

} // namespace Core
