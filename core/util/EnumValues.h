#pragma once

#include "core/career/Region.h"
#include "core/career/TeamColor.h"

#include <array>

namespace Core::Util {

// The declared values of an enumeration, in declaration order, for the helpers that draw one at random.
// An enumeration drawn that way adds a specialisation here.
template <class T> struct EnumValues;

template <> struct EnumValues<TeamColor> {
    static constexpr std::array Values{TeamColor::Black,  TeamColor::White, TeamColor::Green,
                                       TeamColor::Yellow, TeamColor::Red,   TeamColor::Blue};
};

template <> struct EnumValues<Region> { static constexpr std::array Values{Region::America}; };

} // namespace Core::Util
