// A text table from outside (a modded or damaged asset) either loads or is refused with TextTableError; every
// text it loaded then formats, or is refused with FormatError, whatever its placeholders say.
#include "core/localization/TextFormat.h"
#include "core/localization/TextTables.h"
#include "engine/Log.h"

#include <array>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Engine::Log::SetQuiet(true), true);
    (void)quiet;
    Core::Localization::TextTables tables;
    try {
        tables.AddFile("Fuzz.xml", std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const Core::Localization::TextTableError&) {
        return 0;
    }
    using Core::Localization::FormatArg;
    const std::array<FormatArg, 4> args{FormatArg(7), FormatArg(4.25f), FormatArg("Судья"), FormatArg(-2147483647 - 1)};
    for (auto language : {Core::Localization::LanguageKind::English, Core::Localization::LanguageKind::Russian}) {
        const auto* table = tables.GetTable(language);
        if (!table) continue;
        for (const auto& [key, text] : *table) {
            try {
                Core::Localization::Format(text, args);
            } catch (const Core::Localization::FormatError&) {
            }
            Core::Localization::FormatOrKeep(text, std::span<const FormatArg>(args.data(), 1), key);
        }
    }
    for (const auto& tag : tables.Tags())
        tables.KeysOfTag(tag);
    return 0;
}
