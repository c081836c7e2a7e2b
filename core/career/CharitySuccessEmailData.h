#pragma once

#include "core/career/EmailData.h"

#include <cstdint>

namespace Core {

// Thanks for a donation.
class CharitySuccessEmailData : public EmailData {
public:
    int32_t Subscribers = 0;
};

} // namespace Core
