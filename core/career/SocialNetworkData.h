#pragma once

#include "core/career/SocialNetworkPost.h"

#include <memory>
#include <optional>
#include <vector>

namespace Core {

// The referee's posts, oldest first.
struct SocialNetworkData {
    std::optional<std::vector<std::shared_ptr<SocialNetworkPost>>> Posts{std::in_place};
    bool IsViewed = true;
};

} // namespace Core
