#pragma once

#include <cstdint>

namespace Core {

// The referee's standing, from the highest level reached. Saved by value.
enum class RefereeStatus : int32_t {
    NoName = 0,
    Novice = 1,
    Experienced = 2,
    Professional = 3,
    Legend = 4,
};

} // namespace Core
