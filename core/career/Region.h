#pragma once

#include <cstdint>

namespace Core {

// The region a referee comes from. Saved by value.
enum class Region : int32_t {
    America = 0,
};

} // namespace Core
