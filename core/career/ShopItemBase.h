#pragma once

#include <optional>
#include <string>

namespace Core {

// Base of every shop entry; the name is the catalogue key and the stem of the item's text keys.
struct ShopItemBase {
    std::optional<std::string> Name;

    virtual ~ShopItemBase() = default;

protected:
    ShopItemBase() = default;
    explicit ShopItemBase(std::string name) : Name(std::move(name)) {}
    ShopItemBase(const ShopItemBase&) = default;
    ShopItemBase& operator=(const ShopItemBase&) = default;
};

} // namespace Core
