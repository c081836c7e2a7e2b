#pragma once

#include "core/career/DateTime.h"

#include <optional>
#include <string>

namespace Core {

// One newspaper item, by text keys.
struct NewspaperData {
    std::optional<std::string> TitleKey;
    std::optional<std::string> ContentKey;
    bool IsViewed = false;
    DateTime Date;
};

} // namespace Core
