#pragma once

#include <cstdint>

namespace Core {

// The user's answer to an e-mail; also, as bit flags, the answers an e-mail offers. Saved by value.
enum class EmailActionKind : int32_t {
    None = 0,
    Reject = 2,
    Accept = 4,
};

constexpr EmailActionKind operator|(EmailActionKind a, EmailActionKind b) {
    return static_cast<EmailActionKind>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

// The set of offered actions holds the action.
constexpr bool HasAction(EmailActionKind actions, EmailActionKind action) {
    return action != EmailActionKind::None &&
           (static_cast<int32_t>(actions) & static_cast<int32_t>(action)) == static_cast<int32_t>(action);
}

} // namespace Core
