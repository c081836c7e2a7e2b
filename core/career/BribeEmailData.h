#pragma once

#include "core/career/EmailData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Core {

// An offer of money for a result.
class BribeEmailData : public EmailData {
public:
    std::optional<std::string> PlayerName; // referee name at the time
    std::optional<std::string> Team;       // team key of the paying team
    int32_t Money = 0;                     // offered sum
    int32_t PointsOnReject = 0;
    int32_t PointsOnFail = 0; // negative: the points lost if the bribe is exposed
};

} // namespace Core
