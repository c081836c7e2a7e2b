#pragma once

#include "core/util/EnumValues.h"

#include <cstdint>

namespace Core {

// The region a referee comes from. Saved by value.
enum class Region : int32_t {
    America = 0,
};

} // namespace Core

namespace Core::Util {
template <> struct EnumValues<Region> { static constexpr std::array Values{Region::America}; };
} // namespace Core::Util
