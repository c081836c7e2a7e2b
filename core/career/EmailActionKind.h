#pragma once

#include <cstdint>

namespace Core {

// The user's answer to an e-mail; also, as bit flags, the answers an e-mail offers. Saved by value.
enum class EmailActionKind : int32_t {
    None = 0,
    Reject = 2,
    Accept = 4,
};

} // namespace Core
