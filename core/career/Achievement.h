/*
 * Pairs an achievement's key with its unlocked flag; one made by default has no key.
 */
#pragma once

#include <optional>
#include <string>

namespace Core {

struct Achievement {
    std::optional<std::string> Name; // the achievement's key
    bool IsUnlocked = false;

    Achievement() = default;
    explicit Achievement(std::string name) : Name(std::move(name)) {}
};

} // namespace Core
