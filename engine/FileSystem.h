#pragma once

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
std::optional<std::string> Read(const std::string& name);
// Writes a temporary file beside the target, flushes and syncs it, optionally hard-links the current file to
// keepPreviousAs, renames the temporary file over the target and syncs the folder. Any failure is logged, the
// temporary file removed, false returned, and the old file is left as it was.
bool WriteAtomic(const std::string& name, std::string_view bytes, const std::string& keepPreviousAs = "");
bool Remove(const std::string& name);
bool Rename(const std::string& from, const std::string& to);

// Called after every write, removal or rename in the data folder (a browser flushes its storage then).
void SetChangeListener(std::function<void()> listener);

enum class WriteStep { Open, Write, Flush, Sync, Link, Rename, SyncDir };
// Tests make a step fail by returning true for it; pass nullptr to clear.
void SetFaultInjector(std::function<bool(WriteStep)> injector);

// Whole-file helpers for absolute paths (assets, scripts).
std::optional<std::string> ReadPath(const std::string& path);
bool WriteAtomicPath(const std::string& path, std::string_view bytes, const std::string& keepPreviousAs = "");

} // namespace Engine::FileSystem
