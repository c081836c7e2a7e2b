#pragma once

#include "nrbf/Graph.h"

#include <string>

namespace Nrbf {

// Writes a graph as one stream the way the .NET serializer does, so that its reader loads it: every library right
// after the header, the root first and the rest in breadth-first order, each class's metadata once and
// ClassWithId after it, objects marked inlineValue (enumerations, key-value pairs) in place with negative ids,
// strings in place at first sight, every other object and every array as a record of its own that members
// reference, an object referenced twice written once, null runs collapsed, and the end record. Strict: a value
// that does not fit its declared member type, a count that does not match, or an unknown library throws Error
// (with the output offset) instead of writing a stream that would load differently.
class Writer {
public:
    static std::string Write(const Graph& graph);
};

} // namespace Nrbf
