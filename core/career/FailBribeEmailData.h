#pragma once

#include "core/career/EmailData.h"

#include <cstdint>

namespace Core {

// An accepted bribe was exposed.
class FailBribeEmailData : public EmailData {
public:
    int32_t Delta = 0; // points lost
};

} // namespace Core
