#include "engine/RasterCache.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/FileSystem.h"
#include "engine/Log.h"

namespace Engine::RasterCache {

namespace fs = std::filesystem;

void Touch(const std::string& path) {
    // The file's time is its last use: a read-only or vanished file simply ages out.
    std::error_code ec;
    fs::last_write_time(path, fs::file_time_type::clock::now(), ec);
}

int Prune(std::uintmax_t budget) {
    if (FileSystem::DataDir().empty() || FileSystem::LockedElsewhere()) return 0;
    const fs::path folder = FileSystem::PathOf(Folder);
    struct Entry {
        fs::path path;
        fs::file_time_type used;
        std::uintmax_t bytes;
    };
    std::vector<Entry> entries;
    std::uintmax_t total = 0;
    int removed = 0;
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(folder, ec)) {
        std::error_code itemError;
        if (!item.is_regular_file(itemError)) continue;
        if (item.path().extension() == ".tmp") {
            removed += fs::remove(item.path(), itemError) ? 1 : 0;
            continue;
        }
        Entry entry{item.path(), item.last_write_time(itemError), item.file_size(itemError)};
        if (itemError) continue;
        total += entry.bytes;
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
    for (const Entry& entry : entries) {
        if (total <= budget) break;
        std::error_code removeError;
        if (!fs::remove(entry.path, removeError)) continue;
        total -= entry.bytes;
        ++removed;
    }
    if (removed > 0) Log::Info("Pruned " + std::to_string(removed) + " pictures from the raster cache");
    return removed;
}

} // namespace Engine::RasterCache
