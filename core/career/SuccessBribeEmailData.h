#pragma once

#include "core/career/EmailData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Core {

// The payment of an accepted bribe.
class SuccessBribeEmailData : public EmailData {
public:
    std::optional<std::string> Team; // team key
    int32_t Money = 0;
};

} // namespace Core
