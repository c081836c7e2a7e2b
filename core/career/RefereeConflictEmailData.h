#pragma once

#include "core/career/EmailData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Core {

// A conflict with another referee.
class RefereeConflictEmailData : public EmailData {
public:
    std::optional<std::string> RefereeName;
    std::optional<std::string> PlayerName;
    int32_t Delta = 0;        // points at stake
    float MinimumRate = 0.0f; // rating below which the points are lost
};

} // namespace Core
