#pragma once

#include <cstdint>

namespace Core {

// The referee's judging style, from the foul statistics. Saved by value.
enum class RefereeJudgeKind : int32_t {
    Calm = 0,
    Firm = 1,
    Harsh = 2,
};

} // namespace Core
