// Any input either reads into a graph or is refused with Nrbf::Error; a graph read is written again and read
// back, which must not fail either.
#include "nrbf/Error.h"
#include "nrbf/Reader.h"
#include "nrbf/Writer.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Nrbf::Graph graph;
    try {
        graph = Nrbf::Reader::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Nrbf::Error&) {
        return 0;
    }
    std::string again;
    try {
        again = Nrbf::Writer::Write(graph);
    } catch (const Nrbf::Error&) {
        return 0; // the writer is strict: a graph the reader tolerated may not fit the writer's rules
    }
    try {
        Nrbf::Reader::Read(again);
    } catch (const Nrbf::Error&) {
        std::abort(); // what the writer wrote, the reader must read
    }
    return 0;
}
