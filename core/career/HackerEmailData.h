#pragma once

#include "core/career/EmailData.h"

#include <cstdint>

namespace Core {

// A ransom demand.
class HackerEmailData : public EmailData {
public:
    int32_t Money = 0; // ransom demanded
};

} // namespace Core
