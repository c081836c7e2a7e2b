/*
 * Keeps a rolling text log of exceptions under one preferences key. Each new entry reads the
 * stored text, appends to its end, trims the whole from the front and writes it back, so the
 * oldest text goes first.
 */
#include "core/logs/LogsManager.h"

#include "engine/Clock.h"
#include "engine/Preferences.h"
#include "engine/Utf8.h"

#include <cstdio>
#include <cxxabi.h>
#include <typeinfo>

namespace Core::Logs {

namespace {

std::string TypeName(const std::exception& error) {
    int status = 0;
    // The demangler allocates its result with malloc, so it is copied into a string before the
    // free; a failed call falls back to the mangled name.
    char* demangled = abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(error).name();
    std::free(demangled);
    return name;
}

// "MM/dd/yyyy HH:mm:ss", the invariant general format.
std::string Stamp() {
    Engine::DateTime now = Engine::Clock::Now();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", now.month, now.day, now.year, now.hour,
                  now.minute, now.second);
    return buffer;
}

} // namespace

std::string LogsManager::GetLogs() {
    return Engine::Preferences::GetString(LogsKey, "");
}

void LogsManager::SetLogs(const std::string& text) {
    Engine::Preferences::SetString(LogsKey, text);
}

void LogsManager::ResetLogs() {
    SetLogs("");
}

// A log of 1200 code points loses its first 200, so the cut may fall inside an old entry.
void LogsManager::CutLogs(std::string& text) {
    if (Engine::Utf8::CodePointCount(text) <= std::size_t(MaxLogLength)) return;
    text = Engine::Utf8::Suffix(text, std::size_t(MaxLogLength));
}

void LogsManager::LogException(const std::exception& error, const std::string& action) {
    LogException(TypeName(error) + ": " + error.what(), action);
}

void LogsManager::LogException(const std::string& errorText, const std::string& action) {
    std::string text = GetLogs();
    // The error text is bounded before it is appended: 700 code points become the first 600 plus
    // "...".
    std::string bounded = Engine::Utf8::CodePointCount(errorText) > std::size_t(MaxEntryTextLength)
                              ? Engine::Utf8::Prefix(errorText, std::size_t(MaxEntryTextLength)) + "..."
                              : errorText;
    text += "\n\n[" + action + "][" + Stamp() + "] Exception: " + bounded + "\n\n";
    CutLogs(text);
    SetLogs(text);
}

} // namespace Core::Logs
