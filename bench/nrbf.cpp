// Reading and writing the rich sample career, to compare with the reference peer's `bench` on the same file
// (about 0.8 ms each for the .NET serializer on our machines; the goal is a tenth of that or less).
#include "core/career/GameDataSerializer.h"
#include "nrbf/Reader.h"
#include "nrbf/Writer.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <sstream>

namespace {

const std::string& Rich() {
    static const std::string bytes = [] {
        std::ifstream in(std::string(COURTCALL_SHARED_DIR) + "/nrbf/samples/rich.bin", std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }();
    return bytes;
}

// Bytes to career record: the whole load.
void ReadCareer(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Core::GameDataSerializer::Read(Rich()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Rich().size()));
}
BENCHMARK(ReadCareer)->Unit(benchmark::kMicrosecond);

// Career record to bytes: the whole save, short of the file.
void WriteCareer(benchmark::State& state) {
    auto career = Core::GameDataSerializer::Read(Rich());
    for (auto _ : state)
        benchmark::DoNotOptimize(Core::GameDataSerializer::Write(*career));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Rich().size()));
}
BENCHMARK(WriteCareer)->Unit(benchmark::kMicrosecond);

// The codec alone, without the career mapping.
void ReadGraph(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Nrbf::Reader::Read(Rich()));
}
BENCHMARK(ReadGraph)->Unit(benchmark::kMicrosecond);

void WriteGraph(benchmark::State& state) {
    Nrbf::Graph graph = Nrbf::Reader::Read(Rich());
    for (auto _ : state)
        benchmark::DoNotOptimize(Nrbf::Writer::Write(graph));
}
BENCHMARK(WriteGraph)->Unit(benchmark::kMicrosecond);

} // namespace
