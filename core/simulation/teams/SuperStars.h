#pragma once

#include "core/career/GameInfo.h"
#include "core/career/Region.h"

#include <string>

namespace Core::Simulation::GameUtil {

// Whether the team of a match gets star players: always for a team rated above 80, otherwise by the kind of
// match and the referee's region (a chance for the cup and the first division).
bool HasSuperStars(const GameInfo& info, Region region, const std::string& teamName);

} // namespace Core::Simulation::GameUtil
