#pragma once

#include <exception>
#include <string>

namespace Core::Logs {

// The exception log: the last failures of guarded career operations, kept in the device preferences so a
// hidden panel can show them.
class LogsManager {
public:
    static constexpr const char* LogsKey = "Logs";
    static constexpr int MaxLogLength = 1000;
    // Longest exception text kept per entry, so the newest entry's label, date and message always fit.
    static constexpr int MaxEntryTextLength = 600;

    static std::string GetLogs();
    static void SetLogs(const std::string& text);
    static void ResetLogs();
    static void LogException(const std::exception& error, const std::string& action);
    static void LogException(const std::string& errorText, const std::string& action);
    // Keeps the last MaxLogLength code points (never half a character).
    static void CutLogs(std::string& text);
};

} // namespace Core::Logs
