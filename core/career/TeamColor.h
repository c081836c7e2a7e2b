#pragma once

#include <cstdint>

namespace Core {

// Shirt colours of a game. Saved by value.
enum class TeamColor : int32_t {
    Black = 0,
    White = 1,
    Green = 2,
    Yellow = 3,
    Red = 4,
    Blue = 5,
};

} // namespace Core
