#pragma once

#include "core/career/EmailData.h"

#include <cstdint>

namespace Core {

// A paid marketing offer.
class MarketingOfferEmailData : public EmailData {
public:
    int32_t Cost = 0;
    int32_t NewSubscribers = 0;
    int32_t Earn = 0;
};

} // namespace Core
