#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The developer log: plain and error lines to standard error and to "courtcall.log" in the data folder.
namespace Log {
void Info(std::string_view text);
void Error(std::string_view text);
// Silences standard error (the file and any capture still receive every line); for batch tools.
void SetQuiet(bool quiet);
// Where the log file goes; empty turns the file off. The runtime points it at the data folder. Past the bound the
// file is kept as "<path>.1" and a new one begun.
constexpr std::uintmax_t MaxFileBytes = std::uintmax_t(1) << 20;
void SetFile(const std::string& path);
} // namespace Log

struct LogLine {
    bool error = false;
    std::string text;
};

// Collects every line logged while it lives (tests); nested captures all receive the lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    bool Contains(std::string_view text) const;
    bool ContainsError(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { lines.clear(); }

private:
    friend void Emit(bool error, std::string_view text);
    std::vector<LogLine> lines;
};

} // namespace Engine
