#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::FileSystem {

// The persistent data folder. The runtime sets it from --data-dir, COURTCALL_DATA_DIR or the platform's
// per-user folder; SetDataDir creates the folder if needed.
const std::string& DataDir();
void SetDataDir(const std::string& dir);

// Names below are relative to the data folder.
std::string PathOf(const std::string& name);
bool Exists(const std::string& name);

// Reads refuse what is not a regular file (a FIFO would block, a device never ends) and anything larger than
// the limit, so a damaged or hostile file cannot take the memory of a phone.
constexpr std::size_t DefaultReadLimit = std::size_t(16) << 20;
enum class ReadError { None, Missing, NotAFile, TooLarge, Failed };
struct ReadResult {
    std::optional<std::string> bytes;
    ReadError error = ReadError::None;
    std::string reason; // for the log
};
ReadResult ReadChecked(const std::string& path, std::size_t limit = DefaultReadLimit);
std::optional<std::string> Read(const std::string& name, std::size_t limit = DefaultReadLimit);
// Writes a temporary file beside the target, flushes and syncs it, optionally keeps a copy of the current file
// as keepPreviousAs (copied to a temporary file and renamed, so there is always a whole backup or none; renamed
// there when no copy can be made), renames the temporary file over the target and syncs the folder. Any failure
// before the last rename is logged, the temporary file removed, false returned, and the old file is left as it
// was. A folder that cannot be synced after the rename is only logged: the new file is in place.
bool WriteAtomic(const std::string& name, std::string_view bytes, const std::string& keepPreviousAs = "");
bool Remove(const std::string& name);
bool Rename(const std::string& from, const std::string& to);
// Removes the temporary files that writes interrupted by a kill left in the data folder.
int RemoveStaleTemporaries();

// An advisory lock on the data folder for the life of the process, so that two processes never write one
// career. False when another process holds it; from then on every write to the data folder is refused.
bool LockDataDir();
// True once LockDataDir found the folder held by another process.
bool LockedElsewhere();
// The lock file's name in the data folder.
constexpr const char* LockFileName = "courtcall.lock";

// Called after every write, removal or rename in the data folder (a browser flushes its storage then).
void SetChangeListener(std::function<void()> listener);

// Copy is the copy of the previous file for the backup (its failure falls back on renaming that file); Backup
// the rename that puts the backup in place.
enum class WriteStep { Open, Write, Flush, Sync, Copy, Backup, Rename, SyncDir };
// Tests make a step fail by returning true for it; pass nullptr to clear.
void SetFaultInjector(std::function<bool(WriteStep)> injector);
// Tests make a read of a path fail with the errno returned (0: no fault); pass nullptr to clear.
void SetReadFaultInjector(std::function<int(const std::string& path)> injector);

// Whole-file helpers for absolute paths (assets, scripts).
bool IsRegularFile(const std::string& path);
std::optional<std::string> ReadPath(const std::string& path, std::size_t limit = DefaultReadLimit);
bool WriteAtomicPath(const std::string& path, std::string_view bytes, const std::string& keepPreviousAs = "");

} // namespace Engine::FileSystem
