#pragma once

#include "core/career/GameData.h"
#include "nrbf/Graph.h"

#include <memory>
#include <string>
#include <string_view>

namespace Core {

// Maps the career record to and from the save file's object graph, by type and member name. Reading is tolerant
// (other library names, members in any order, missing members read as zero, null or false, unknown members
// ignored) and binds only the record types of the career; anything else is refused with Nrbf::Error and the byte
// offset of the offending record. Writing produces what the .NET serializer would write for the same record.
class GameDataSerializer {
public:
    static std::shared_ptr<GameData> Read(std::string_view bytes);
    static std::string Write(const GameData& data);

    static std::shared_ptr<GameData> FromGraph(const Nrbf::Graph& graph);
    static Nrbf::Graph ToGraph(const GameData& data);
};

} // namespace Core
