#pragma once

#include "core/career/GameData.h"

#include <string>

namespace Core {

// The canonical text dump of a career record, line for line the one the reference peer prints: one line per value
// in declaration order (base class fields first), records by identity ("ref" to the path where a shared record
// was first met), floats by their bits.
class GameDataDump {
public:
    static std::string Dump(const GameData& data);
};

} // namespace Core
