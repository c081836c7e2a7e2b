#pragma once

#include "nrbf/Graph.h"

#include <string_view>

namespace Nrbf {

// Reads one stream into a graph. Tolerant of every legal record form and of other writers' choices, and hardened
// against hostile input: every length is checked against the bytes left (arrays of records, whose null runs can
// stand for many elements in a few bytes, may hold at most 16 elements per input byte in all), inline records nest
// at most MaxDepth deep, references must name an existing object of a fitting kind. Throws Error with the byte offset;
// bytes after the end record are ignored. Invalid UTF-8 in a string is replaced, not refused, so one bad name cannot
// lose a career.
class Reader {
public:
    static constexpr int MaxDepth = 64;

    static Graph Read(std::string_view bytes);
};

} // namespace Nrbf
