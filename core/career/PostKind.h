#pragma once

#include <cstdint>

namespace Core {

// Topics of the referee's social-network posts; the names are the posts' identifiers. Saved by value.
enum class PostKind : int32_t {
    DEBUT = 0,
    NIGHT_CAMP = 1,
    TRIP = 2,
    READY_FOR_GAME = 3,
    TOLVAMI_GAME = 4,
    ZANBERO_GAME = 5,
    BLOGGER = 6,
    YACHT = 7,
    STOCKS = 8,
    APPARTMENT = 9,
    SKY = 10,
    BICYCLE = 11,
    HOUSE = 12,
    MOUNTAIN = 13,
    FINAL = 14,
    ISLAND = 15,
    VIDEOGAME = 16,
    AWARD = 17,
    BEST_REFEREE_AWARD = 18,
};

} // namespace Core
