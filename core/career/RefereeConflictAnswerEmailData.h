#pragma once

#include "core/career/EmailData.h"

#include <optional>
#include <string>

namespace Core {

// Another referee's answer to a conflict.
class RefereeConflictAnswerEmailData : public EmailData {
public:
    std::optional<std::string> RefereeName;
};

} // namespace Core
