// A save file is outside input: reading it as a career, dumping it, checking and repairing it must end in a
// record or in Nrbf::Error, never in a crash; a record read must also write.
#include "core/career/GameDataChecker.h"
#include "core/career/GameDataDump.h"
#include "core/career/GameDataSerializer.h"
#include "engine/Log.h"
#include "nrbf/Error.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Engine::Log::SetQuiet(true), true);
    (void)quiet;
    std::shared_ptr<Core::GameData> career;
    try {
        career = Core::GameDataSerializer::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Nrbf::Error&) {
        return 0;
    }
    Core::GameDataDump::Dump(*career);
    Core::GameDataSerializer::Write(*career);
    Core::GameDataChecker::Repair(*career);
    Core::GameDataDump::Dump(*career);
    return 0;
}
