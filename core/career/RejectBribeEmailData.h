#pragma once

#include "core/career/EmailData.h"

#include <cstdint>

namespace Core {

// Points for a rejected bribe.
class RejectBribeEmailData : public EmailData {
public:
    int32_t Delta = 0; // points gained
};

} // namespace Core
