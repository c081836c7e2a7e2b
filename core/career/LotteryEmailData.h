#pragma once

#include "core/career/EmailData.h"

namespace Core {

// The lottery result.
class LotteryEmailData : public EmailData {
public:
    LotteryEmailData() = default;
    explicit LotteryEmailData(bool won) : Won(won) {}

    bool Won = false;
};

} // namespace Core
