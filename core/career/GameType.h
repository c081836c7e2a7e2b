#pragma once

#include <cstdint>

namespace Core {

// The competition a game belongs to. Saved by value.
enum class GameType : int32_t {
    Street = 0,
    Division3 = 1,
    Division2 = 2,
    Division1 = 3,
    WorldCup = 4,
};

} // namespace Core
