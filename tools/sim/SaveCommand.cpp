/*
 * Offers two subcommands over the same path: the file's bytes are read, parsed into a record, and
 * then either dumped as text to standard output or serialised again into a second file. Failures
 * along the way surface as exceptions that Run turns into a message and an exit code.
 */
#include "tools/sim/Command.h"

#include "core/career/GameDataController.h"
#include "core/career/GameDataDump.h"
#include "core/career/GameDataSerializer.h"
#include "engine/FileSystem.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace {

std::string ReadFile(const std::string& path) {
    auto read = Engine::FileSystem::ReadChecked(path, Core::GameDataController::MaxSaveBytes);
    if (!read.bytes) throw std::runtime_error("cannot read " + read.reason);
    return std::move(*read.bytes);
}

// "save dump FILE": the canonical dump of the record as the file holds it, before the repairs of a load.
// "save roundtrip IN OUT": reads IN and writes the same record to OUT.
int Run(const std::vector<std::string>& args) {
    bool dump = args.size() == 2 && args[0] == "dump";
    bool roundtrip = args.size() == 3 && args[0] == "roundtrip";
    // Wrong arguments exit with 2, while a file that fails to read, parse or write exits with 1.
    if (!dump && !roundtrip) {
        std::fprintf(stderr, "usage: courtcall-sim save dump FILE | save roundtrip IN OUT\n");
        return 2;
    }
    try {
        auto data = Core::GameDataSerializer::Read(ReadFile(args[1]));
        if (dump) {
            std::string text = Core::GameDataDump::Dump(*data);
            std::fwrite(text.data(), 1, text.size(), stdout);
            return 0;
        }
        std::string bytes = Core::GameDataSerializer::Write(*data);
        // IN is read completely before OUT is truncated, so both may name the same file.
        std::ofstream out(args[2], std::ios::binary | std::ios::trunc);
        // The flush brings out errors of buffered bytes here; left to the destructor they would go
        // unnoticed.
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush())
            throw std::runtime_error("cannot write " + args[2]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "courtcall-sim save: %s: %s\n", args[1].c_str(), error.what());
        return 1;
    }
}

const Sim::Registration Registration({"save",
                                      "  save dump FILE          print the career record of a save file\n"
                                      "  save roundtrip IN OUT   read a save file and write its record again",
                                      Run});

} // namespace
