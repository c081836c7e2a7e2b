/*
 * Remembers which cached pictures the first frame used and keeps the cache folder within a byte
 * budget. SetFirstFramePictures stores bare file names, one to a line, and FirstFramePictures
 * turns them back into full paths under the folder it is given. Touch renews a file's modification
 * time, which Prune sorts by to delete the oldest first. Writing the list and pruning are skipped
 * when there is no data folder or it is locked elsewhere.
 */
#include "engine/RasterCache.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/FileSystem.h"
#include "engine/Log.h"

namespace Engine::RasterCache {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MaxFirstFramePictures = 64;

} // namespace

std::vector<std::string> FirstFramePictures(const std::string& dataDir) {
    std::vector<std::string> paths;
    if (dataDir.empty()) return paths;
    const fs::path folder = fs::path(dataDir) / Folder;
    auto list = FileSystem::ReadPath((folder / FirstFrameList).string(), 16 << 10);
    if (!list) return paths;
    std::size_t start = 0;
    while (start < list->size() && paths.size() < MaxFirstFramePictures) {
        std::size_t end = list->find('\n', start);
        // A last line without a newline runs to the end of the text; start then passes the size
        // and ends the loop.
        if (end == std::string::npos) end = list->size();
        std::string name = list->substr(start, end - start);
        // Moved on before the name is checked, so that a skipped line is not read again for ever.
        start = end + 1;
        // Only names of the folder's own files: the list is data on disk like any other.
        if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) continue;
        paths.push_back((folder / name).string());
    }
    return paths;
}

void SetFirstFramePictures(const std::vector<std::string>& paths) {
    if (FileSystem::DataDir().empty() || FileSystem::LockedElsewhere()) return;
    std::string list;
    for (std::size_t i = 0; i < paths.size() && i < MaxFirstFramePictures; ++i)
        list += fs::path(paths[i]).filename().string() + "\n";
    const std::string name = std::string(Folder) + "/" + FirstFrameList;
    if (FileSystem::Read(name) == list) return;
    std::error_code ec;
    fs::create_directories(FileSystem::PathOf(Folder), ec);
    FileSystem::WriteAtomic(name, list);
}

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
    // With the error code given, a folder that cannot be opened yields no items, and nothing is
    // removed.
    for (const auto& item : fs::directory_iterator(folder, ec)) {
        std::error_code itemError;
        if (!item.is_regular_file(itemError)) continue;
        // The list is neither counted towards the budget nor deleted.
        if (item.path().filename() == FirstFrameList) continue;
        // Unfinished writes go whatever the budget.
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
        // With files of 6, 5 and 8 MB, oldest first, and a budget of 16, the total of 19 drops to
        // 13 after the first removal and the rest stay.
        if (total <= budget) break;
        std::error_code removeError;
        // A file that cannot be removed stays in the total, so newer ones are tried in its place.
        if (!fs::remove(entry.path, removeError)) continue;
        total -= entry.bytes;
        ++removed;
    }
    if (removed > 0) Log::Info("Pruned " + std::to_string(removed) + " pictures from the raster cache");
    return removed;
}

} // namespace Engine::RasterCache
