#pragma once

#include "core/career/EmailData.h"

#include <cstdint>

namespace Core {

// A request for a donation.
class CharityEmailData : public EmailData {
public:
    int32_t Money = 0;            // donation asked
    int32_t SubscribersDelta = 0; // subscribers gained by donating
};

} // namespace Core
