#pragma once

#include "core/career/EmailData.h"

#include <cstdint>

namespace Core {

// The result of an accepted marketing offer.
class MarketingAcceptOffsetEmailData : public EmailData {
public:
    int32_t NewSubscribers = 0;
    int32_t Earn = 0;
};

} // namespace Core
