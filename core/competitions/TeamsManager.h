#pragma once

#include "core/career/TeamColor.h"

#include <optional>
#include <string>

namespace Core {

// What the code fixes for some teams: shirt colours and ratings for simulated results. Teams are text keys
// ("BOSTON_TEAM"), which are also the keys of their display names.
class TeamsManager {
public:
    // The fixed rating, or else a fresh draw from 20 to 29 at every call.
    static int GetTeamRating(const std::string& teamKey);
    static bool TryGetPredefinedTeamRating(const std::string& teamKey, int& rating);
    // The team's first colour, or its second when the first is `exceptColor`; a random colour other than
    // `exceptColor` for a team without fixed colours.
    static TeamColor TryGetPredefinedColor(const std::string& teamKey,
                                           std::optional<TeamColor> exceptColor = std::nullopt);
    static TeamColor GetRandomTeamColor(std::optional<TeamColor> exceptColor = std::nullopt);
};

} // namespace Core
