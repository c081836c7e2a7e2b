#pragma once

#include "core/career/GameType.h"

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace Core {

struct GameData;

// Small career helpers.
class GameDataUtil {
public:
    // Street and league games belong to the season; cup games to the cup.
    static bool IsSeasonGame(GameType type);

    // values[level - 1] for 1 <= level <= the number of values, otherwise the last value.
    template <class T> static const T& GetValueBasedOnLevel(int32_t level, std::span<const T> values) {
        if (values.empty()) throw std::out_of_range("values");
        if (level >= 1 && size_t(level) <= values.size()) return values[size_t(level - 1)];
        return values.back();
    }
    template <class T, size_t N> static const T& GetValueBasedOnLevel(int32_t level, const std::array<T, N>& values) {
        return GetValueBasedOnLevel(level, std::span<const T>(values));
    }

    // The name that turns a career into the test career (fixed points and money); a build setting, empty to
    // switch the test career off.
    static std::string TestRefereeName();
    // Only with the developer tools on (the game sets this from --developer-tools): for anyone else the name is
    // a name like any other.
    static void AllowTestReferee(bool allow);
    static bool IsTestReferee(const GameData& data);
};

} // namespace Core
