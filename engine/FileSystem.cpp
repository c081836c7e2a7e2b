/*
 * Reads and writes the files of the data folder so that a save is either wholly there or not at
 * all. Functions that take a name resolve it with PathOf and, for reads and saves, pass on to the
 * path versions. All of them share one State: the folder, its lock, the test injectors and the
 * change listener. Call SetDataDir first, then LockDataDir, then RemoveStaleTemporaries; when
 * another process holds the lock, writes, removals and renames are refused while reads go on.
 */
#include "engine/FileSystem.h"

#include "engine/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::FileSystem {

namespace {

// The lock is held while lockFd is 0 or more; lockedElsewhere is what WritingRefused looks at.
// tempCounter only grows, so two saves by one process do not share a temporary name.
struct State {
    std::string dataDir;
    std::function<bool(WriteStep)> injector;
    std::function<int(const std::string&)> readInjector;
    std::function<void()> afterChange;
    unsigned tempCounter = 0;
    int lockFd = -1;
    bool lockedElsewhere = false;
};

State& S() {
    static State s;
    return s;
}

bool Fails(WriteStep step) {
    return S().injector && S().injector(step);
}

void Changed() {
    if (S().afterChange) S().afterChange();
}

std::string ErrnoText() {
    // An injected failure can leave errno at 0, which would read as success, so EIO stands in for
    // it.
    return std::strerror(errno ? errno : EIO);
}

// A rename changes the folder, which syncing the file itself does not cover. A bare file name has
// no parent path, so "." is synced for it.
bool SyncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

const std::string& DataDir() {
    return S().dataDir;
}

void SetDataDir(const std::string& dir) {
    // Closing the file gives up the lock on the old folder; the new one needs its own LockDataDir
    // call.
    if (S().lockFd >= 0) ::close(S().lockFd);
    S().lockFd = -1;
    S().lockedElsewhere = false;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Log::Error("Could not create data folder " + dir + ": " + ec.message());
    S().dataDir = dir;
}

std::string PathOf(const std::string& name) {
    // Until a folder is set, names are relative to the working directory.
    if (S().dataDir.empty()) return name;
    return (std::filesystem::path(S().dataDir) / name).string();
}

bool Exists(const std::string& name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(name), ec);
}

bool IsRegularFile(const std::string& path) {
    // Takes the path as it stands, where Exists takes a name in the data folder.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Reads a whole file of at most limit bytes. The size from fstat is just a first guess at the
// buffer; end of file is known only from a read that returns 0.
ReadResult ReadChecked(const std::string& path, std::size_t limit) {
    ReadResult result;
    auto fail = [&](ReadError error, std::string reason) {
        result.error = error;
        result.reason = path + ": " + std::move(reason);
        return std::move(result);
    };
    // Non-blocking, so that opening a FIFO returns at once; the type is checked on the open file itself.
    const int injected = S().readInjector ? S().readInjector(path) : 0;
    int fd = injected ? -1 : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // The injected number takes the place of the errno of a failed open, so ENOENT from a test
    // reads as Missing.
    if (injected) errno = injected;
    if (fd < 0) return fail(errno == ENOENT ? ReadError::Missing : ReadError::Failed, ErrnoText());
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(ReadError::NotAFile, "not a regular file");
    }
    if (std::uintmax_t(info.st_size) > limit) {
        ::close(fd);
        return fail(ReadError::TooLarge, "larger than " + std::to_string(limit) + " bytes");
    }
    std::string bytes(std::size_t(info.st_size), '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            // The file may have grown since fstat; read on to the limit and no further.
            if (bytes.size() > limit) {
                ::close(fd);
                return fail(ReadError::TooLarge, "larger than " + std::to_string(limit) + " bytes");
            }
            // One byte past the limit is enough to prove the file too large. A 100-byte file fills
            // its first buffer, which grows to 4096; the next read returns 0, and the buffer is
            // cut back to 100.
            bytes.resize(std::min(limit + 1, std::max<std::size_t>(bytes.size() * 2, 4096)));
        }
        ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Taken before the close, which may change errno.
            std::string reason = ErrnoText();
            ::close(fd);
            return fail(ReadError::Failed, reason);
        }
        if (n == 0) break;
        used += std::size_t(n);
    }
    ::close(fd);
    bytes.resize(used);
    result.bytes = std::move(bytes);
    return result;
}

// Missing and Failed come back empty without a log line; a caller that must tell them apart uses
// ReadChecked.
std::optional<std::string> ReadPath(const std::string& path, std::size_t limit) {
    ReadResult result = ReadChecked(path, limit);
    if (result.error == ReadError::NotAFile || result.error == ReadError::TooLarge)
        Log::Error("Could not read " + result.reason);
    return std::move(result.bytes);
}

std::optional<std::string> Read(const std::string& name, std::size_t limit) {
    return ReadPath(PathOf(name), limit);
}

namespace {

// Writes bytes to a new file and syncs it; false (errno set) on any failure, with the file removed.
bool WriteWhole(const std::string& path, std::string_view bytes, WriteStep openStep, const char*& what) {
    // Cleared so that an injected failure does not report an older error.
    errno = 0;
    what = "open";
    // openStep also tells the two uses apart: the Write, Flush and Sync steps are asked about only
    // for the save itself (Open), so failing them in a test leaves the backup copy alone.
    int fd = Fails(openStep) ? -1 : ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    auto fail = [&](const char* step) {
        what = step;
        int saved = errno;
        ::close(fd);
        ::unlink(path.c_str());
        errno = saved;
        return false;
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        if (openStep == WriteStep::Open && Fails(WriteStep::Write)) {
            errno = ENOSPC;
            return fail("write");
        }
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("write");
        }
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped.
        written += std::size_t(n);
    }
    if (openStep == WriteStep::Open && Fails(WriteStep::Flush)) return fail("flush");
    // The data must be on disk before the caller renames the file; otherwise a power cut could
    // leave the final name on an incomplete file.
    if ((openStep == WriteStep::Open && Fails(WriteStep::Sync)) || ::fsync(fd) != 0) return fail("sync");
    // Close can report a late write error. The fail lambda is not used here because it would close
    // the descriptor a second time.
    if (::close(fd) != 0) {
        what = "close";
        int saved = errno;
        ::unlink(path.c_str());
        errno = saved;
        return false;
    }
    return true;
}

bool WritingRefused(const std::string& path) {
    if (!S().lockedElsewhere) return false;
    Log::Error("Not writing " + path + ": the data folder is in use by another process");
    return true;
}

} // namespace

// Works in a fixed order: write and sync a temporary file, make the backup, rename the temporary
// over the target, sync the folder. Until the backup step the old file is untouched, so a failed
// write costs nothing but the temporary.
bool WriteAtomicPath(const std::string& path, std::string_view bytes, const std::string& keepPreviousAs) {
    if (WritingRefused(path)) return false;
    // Beside the target, since a rename cannot cross file systems. Process 42 saving "a.json" for
    // the first time uses "a.json.tmp42_1"; RemoveStaleTemporaries knows such files by the ".tmp".
    const std::string temp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(++S().tempCounter);
    auto fail = [&](const char* what) {
        std::string reason = ErrnoText();
        ::unlink(temp.c_str());
        Log::Error("Could not write " + path + " (" + what + "): " + reason);
        return false;
    };

    const char* what = "open";
    if (!WriteWhole(temp, bytes, WriteStep::Open, what)) return fail(what);

    // A first save has no previous file and so makes no backup.
    if (!keepPreviousAs.empty() && ::access(path.c_str(), F_OK) == 0) {
        // A copy through a temporary file and a rename, so there is always a whole backup or none. Folders that
        // take no hard links (FAT, many network and phone folders) copy as well as any; where even a copy cannot
        // be made (a full disk), the previous file itself becomes the backup, and the rename below brings the new
        // one in its place: a kill in between leaves the backup, which the loader takes.
        const std::string copyTemp = keepPreviousAs + ".tmp" + std::to_string(::getpid());
        // The Copy step is asked about here and again when WriteWhole opens the copy, so an
        // injector that counts calls sees it twice in one save.
        ReadResult previous = Fails(WriteStep::Copy) ? ReadResult{} : ReadChecked(path);
        const char* copyStep = "copy";
        bool copied = previous.bytes && WriteWhole(copyTemp, *previous.bytes, WriteStep::Copy, copyStep);
        if (!copied) Log::Info("Could not copy " + path + " for its backup (" + copyStep + "); moving it instead");
        const std::string& from = copied ? copyTemp : path;
        // The rename replaces an older backup in one step.
        if (Fails(WriteStep::Backup) || ::rename(from.c_str(), keepPreviousAs.c_str()) != 0) {
            if (copied) ::unlink(copyTemp.c_str());
            return fail("backup");
        }
    }
    // Whoever opens the path sees either the old file or the whole new one, never a part.
    if (Fails(WriteStep::Rename) || ::rename(temp.c_str(), path.c_str()) != 0) return fail("rename");
    if (Fails(WriteStep::SyncDir) || !SyncFolderOf(path))
        // The new file is in place and readable; only its durability across a power cut is in doubt.
        Log::Error("Saved " + path + ", but could not sync its folder: " + ErrnoText());
    Changed();
    return true;
}

bool WriteAtomic(const std::string& name, std::string_view bytes, const std::string& keepPreviousAs) {
    // An empty name must stay empty: PathOf would turn it into the folder's own path, and the save
    // would try to make a backup there.
    return WriteAtomicPath(PathOf(name), bytes, keepPreviousAs.empty() ? "" : PathOf(keepPreviousAs));
}

bool Remove(const std::string& name) {
    if (WritingRefused(PathOf(name))) return false;
    std::error_code ec;
    // A file that is not there gives false without an error, so nothing is logged and the listener
    // is not called.
    bool removed = std::filesystem::remove(PathOf(name), ec);
    if (ec) Log::Error("Could not remove " + PathOf(name) + ": " + ec.message());
    if (removed) Changed();
    return removed && !ec;
}

bool Rename(const std::string& from, const std::string& to) {
    if (WritingRefused(PathOf(from))) return false;
    std::error_code ec;
    // An existing file under the new name is replaced.
    std::filesystem::rename(PathOf(from), PathOf(to), ec);
    if (ec) Log::Error("Could not rename " + PathOf(from) + ": " + ec.message());
    if (!ec) Changed();
    return !ec;
}

// Relies on LockDataDir having been called, as nothing else sets lockedElsewhere. Looks only at
// the folder itself, not at its subfolders.
int RemoveStaleTemporaries() {
    if (S().lockedElsewhere || S().dataDir.empty()) return 0;
    // Only with the folder locked is no other process in the middle of a write.
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(S().dataDir, ec)) {
        std::string name = entry.path().filename().string();
        // Matches ".tmp" anywhere in the name, so no file meant to last may contain it.
        if (name.find(".tmp") == std::string::npos || !entry.is_regular_file(ec)) continue;
        if (std::filesystem::remove(entry.path(), ec)) {
            Log::Info("Removed the unfinished write " + entry.path().string());
            ++removed;
        }
    }
    return removed;
}

bool LockedElsewhere() {
    return S().lockedElsewhere;
}

// Returns false only when another process holds the lock. Other failures are logged and return
// true, so the caller carries on without a lock.
bool LockDataDir() {
    // A second open and flock would conflict with the lock this process already holds.
    if (S().lockFd >= 0) return true;
    const std::string path = PathOf(LockFileName);
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A folder where no lock file can be made cannot take a save either; the save reports that.
        Log::Error("Could not open the lock file " + path + ": " + ErrnoText());
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        bool busy = errno == EWOULDBLOCK;
        if (!busy) Log::Error("Could not lock " + path + ": " + ErrnoText());
        ::close(fd);
        if (!busy) return true;
        S().lockedElsewhere = true;
        Log::Error("The data folder " + S().dataDir + " is in use by another process");
        return false;
    }
    // Kept open on purpose: closing the descriptor releases the lock.
    S().lockFd = fd;
    return true;
}

// The injector returns an errno value to fail the open with, or 0 to read the real file.
void SetReadFaultInjector(std::function<int(const std::string& path)> injector) {
    S().readInjector = std::move(injector);
}

// Runs after each successful save, Remove or Rename, inside that call; a new listener replaces the
// old one.
void SetChangeListener(std::function<void()> listener) {
    S().afterChange = std::move(listener);
}

// Returning true fails the step asked about; an empty function turns injection off.
void SetFaultInjector(std::function<bool(WriteStep)> injector) {
    S().injector = std::move(injector);
}

} // namespace Engine::FileSystem
