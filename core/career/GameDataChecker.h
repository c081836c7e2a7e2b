#pragma once

#include "core/career/GameData.h"

#include <string>
#include <vector>

namespace Core {

// The checks a record read from a save gets before anything uses it. A save is outside input: it may hold
// enumeration values that no build wrote, or lack parts that neither Validate nor Fix look at. Such values are
// repaired to their defaults (or the item holding them dropped), missing parts filled with new records, empty list
// items dropped, the level kept within 1 to 5, a cup group's points kept as long as its teams, and a team listed
// twice in the league table kept once. Parts that Validate and Fix own are left to them. Returns one line per
// repair, for the log.
class GameDataChecker {
public:
    static std::vector<std::string> Repair(GameData& data);
};

} // namespace Core
