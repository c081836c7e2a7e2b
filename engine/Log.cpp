/*
 * Sends each log line to the live captures, to an optional file that rotates at a size bound, and
 * to stderr. Info and Error both go through Emit, and one shared LogState holds the targets. A
 * LogCapture registers itself for its lifetime, and stderr stays silent while one exists.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace Engine {

namespace {

struct LogState {
    bool quiet = false;
    // Not owned: each capture adds its address when constructed and removes it when destroyed.
    std::vector<LogCapture*> captures;
    std::unique_ptr<std::ofstream> file;
    std::string path;
    std::uintmax_t written = 0; // bytes in the file, so that it rotates at the bound
};

// The file in use becomes "<name>.1" (replacing the older one) and a new one starts: at most twice the bound on disk.
void Rotate(LogState& state) {
    // The file is closed before the rename, since some platforms refuse to rename an open file.
    state.file.reset();
    std::error_code ec;
    std::filesystem::rename(state.path, state.path + ".1", ec);
    state.file = std::make_unique<std::ofstream>(state.path, std::ios::app);
    state.written = 0;
}

LogState& State() {
    // Built on first use, so logging also works during the start-up of other static objects.
    static LogState state;
    return state;
}

} // namespace

void Emit(bool error, std::string_view text) {
    auto& state = State();
    for (LogCapture* capture : state.captures)
        capture->lines.push_back({error, std::string(text)});
    if (state.file && *state.file) {
        *state.file << (error ? "[error] " : "[info] ") << text << '\n';
        // Flushed line by line, so that lines already written survive a crash of the process.
        state.file->flush();
        // The 9 is "[error] " plus the newline; an info line is one byte shorter and so counted
        // slightly high.
        state.written += text.size() + 9;
        if (state.written > Log::MaxFileBytes) Rotate(state);
    }
    // The precision bounds the output, because a string_view need not end in a null.
    if (!state.quiet && state.captures.empty())
        std::fprintf(stderr, "%s%.*s\n", error ? "error: " : "", int(text.size()), text.data());
}

namespace Log {
void Info(std::string_view text) {
    Emit(false, text);
}
void Error(std::string_view text) {
    Emit(true, text);
}
void SetQuiet(bool quiet) {
    State().quiet = quiet;
}
void SetFile(const std::string& path) {
    auto& state = State();
    state.file.reset();
    state.path = path;
    state.written = 0;
    // An empty path turns file logging off.
    if (path.empty()) return;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    // Lines are appended to an existing file, so its size counts towards the bound. For a missing
    // file the count stays 0.
    if (!ec) state.written = size;
    if (!ec && size > MaxFileBytes)
        Rotate(state);
    else
        state.file = std::make_unique<std::ofstream>(path, std::ios::app);
}
} // namespace Log

LogCapture::LogCapture() {
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& captures = State().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

bool LogCapture::ContainsError(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& l) { return l.error && l.text.find(text) != std::string::npos; });
}

// Counts lines, not occurrences: a line holding the text twice counts once.
int LogCapture::Count(std::string_view text) const {
    return int(std::count_if(lines.begin(), lines.end(),
                             [&](const LogLine& l) { return l.text.find(text) != std::string::npos; }));
}

} // namespace Engine
