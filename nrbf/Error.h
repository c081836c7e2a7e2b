#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace Nrbf {

// A stream that the reader refuses, or a graph that the writer refuses; Offset is the byte where it happened.
class Error : public std::runtime_error {
public:
    Error(const std::string& message, size_t offset)
        : std::runtime_error(message + " at byte " + std::to_string(offset)), offset(offset) {}

    size_t Offset() const { return offset; }

private:
    size_t offset;
};

} // namespace Nrbf
