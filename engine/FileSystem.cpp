#include "engine/FileSystem.h"

#include "engine/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::FileSystem {

namespace {

struct State {
    std::string dataDir;
    std::function<bool(WriteStep)> injector;
    std::function<void()> afterChange;
    unsigned tempCounter = 0;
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

// The backup as a second name of the current file; where the file system has no hard links (a browser's), a
// copy of it.
bool LinkOrCopy(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) == 0) return true;
    if (errno != EMLINK && errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP) return false;
    std::error_code ec;
    return std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec) && !ec;
}

std::string ErrnoText() {
    return std::strerror(errno ? errno : EIO);
}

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
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) Log::Error("Could not create data folder " + dir + ": " + ec.message());
    S().dataDir = dir;
}

std::string PathOf(const std::string& name) {
    if (S().dataDir.empty()) return name;
    return (std::filesystem::path(S().dataDir) / name).string();
}

bool Exists(const std::string& name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(name), ec);
}

std::optional<std::string> ReadPath(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(buffer).str();
}

std::optional<std::string> Read(const std::string& name) {
    return ReadPath(PathOf(name));
}

bool WriteAtomicPath(const std::string& path, std::string_view bytes, const std::string& keepPreviousAs) {
    const std::string temp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(++S().tempCounter);
    auto fail = [&](const char* what, int fd) {
        std::string reason = ErrnoText();
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        Log::Error("Could not write " + path + " (" + what + "): " + reason);
        return false;
    };

    errno = 0;
    int fd = Fails(WriteStep::Open) ? -1 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("open", -1);
    std::size_t written = 0;
    while (written < bytes.size()) {
        if (Fails(WriteStep::Write)) {
            errno = ENOSPC;
            return fail("write", fd);
        }
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("write", fd);
        }
        written += std::size_t(n);
    }
    if (Fails(WriteStep::Flush)) return fail("flush", fd);
    if (Fails(WriteStep::Sync) || ::fsync(fd) != 0) return fail("sync", fd);
    if (::close(fd) != 0) return fail("close", -1);

    if (!keepPreviousAs.empty() && ::access(path.c_str(), F_OK) == 0) {
        // The backup is made by a link and a rename, so there is always a whole backup or none.
        const std::string linkTemp = keepPreviousAs + ".tmp" + std::to_string(::getpid());
        ::unlink(linkTemp.c_str());
        if (Fails(WriteStep::Link) || !LinkOrCopy(path, linkTemp) ||
            ::rename(linkTemp.c_str(), keepPreviousAs.c_str()) != 0) {
            ::unlink(linkTemp.c_str());
            return fail("backup", -1);
        }
    }
    if (Fails(WriteStep::Rename) || ::rename(temp.c_str(), path.c_str()) != 0) return fail("rename", -1);
    if (Fails(WriteStep::SyncDir) || !SyncFolderOf(path)) {
        // The new file is in place; only its durability across a power cut is in doubt.
        Log::Error("Could not sync the folder of " + path + ": " + ErrnoText());
        Changed();
        return false;
    }
    Changed();
    return true;
}

bool WriteAtomic(const std::string& name, std::string_view bytes, const std::string& keepPreviousAs) {
    return WriteAtomicPath(PathOf(name), bytes, keepPreviousAs.empty() ? "" : PathOf(keepPreviousAs));
}

bool Remove(const std::string& name) {
    std::error_code ec;
    bool removed = std::filesystem::remove(PathOf(name), ec);
    if (ec) Log::Error("Could not remove " + PathOf(name) + ": " + ec.message());
    if (removed) Changed();
    return removed && !ec;
}

bool Rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    std::filesystem::rename(PathOf(from), PathOf(to), ec);
    if (ec) Log::Error("Could not rename " + PathOf(from) + ": " + ec.message());
    if (!ec) Changed();
    return !ec;
}

void SetChangeListener(std::function<void()> listener) {
    S().afterChange = std::move(listener);
}

void SetFaultInjector(std::function<bool(WriteStep)> injector) {
    S().injector = std::move(injector);
}

} // namespace Engine::FileSystem
