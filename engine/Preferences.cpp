/*
 * Holds string and integer settings in memory and mirrors them to a text file, one line per key.
 * Each read or change of a value goes through Load, which reads the file only when nothing is
 * loaded or the data folder has changed; a change then rewrites the whole file through Store.
 * Escape and Unescape keep tabs and line breaks inside keys and values from breaking the line
 * format.
 */
#include "engine/Preferences.h"

#include "engine/FileSystem.h"
#include "engine/Log.h"

#include <charconv>
#include <map>
#include <sstream>
#include <variant>

namespace Engine::Preferences {

namespace {

constexpr const char* FileName = "preferences.txt";

struct State {
    bool loaded = false;
    std::string loadedFrom;
    std::map<std::string, std::variant<std::string, int>> values;
};

State& S() {
    static State s;
    return s;
}

std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the end is kept as it is. Reading pairs from the left keeps an
        // escaped backslash followed by n as those two characters, not a line break.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char n = text[++i];
        out += n == 'n' ? '\n' : n == 'r' ? '\r' : n == 't' ? '\t' : n;
    }
    return out;
}

void Load() {
    auto& s = S();
    if (s.loaded && s.loadedFrom == FileSystem::DataDir()) return;
    s.values.clear();
    // Set before the read, so a missing file counts as an empty store and isn't looked for on each
    // call.
    s.loaded = true;
    s.loadedFrom = FileSystem::DataDir();
    auto content = FileSystem::Read(FileName);
    if (!content) return;
    std::istringstream in(*content);
    std::string line;
    while (std::getline(in, line)) {
        // kind TAB key TAB value
        auto first = line.find('\t');
        auto second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos) continue;
        std::string kind = line.substr(0, first);
        std::string key = Unescape(std::string_view(line).substr(first + 1, second - first - 1));
        std::string_view value = std::string_view(line).substr(second + 1);
        if (kind == "i") {
            int number = 0;
            auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
            // The whole field must be a number: "12x" or a value too large for int drops the
            // entry, and GetInt then gives its fallback.
            if (ec == std::errc() && ptr == value.data() + value.size()) s.values[key] = number;
        } else if (kind == "s") {
            s.values[key] = Unescape(value);
        }
    }
}

void Store() {
    std::string out;
    for (const auto& [key, value] : S().values) {
        if (const int* number = std::get_if<int>(&value))
            out += "i\t" + Escape(key) + "\t" + std::to_string(*number) + "\n";
        else
            out += "s\t" + Escape(key) + "\t" + Escape(std::get<std::string>(value)) + "\n";
    }
    // On failure the new value still holds in memory until the next load.
    if (!FileSystem::WriteAtomic(FileName, out)) Log::Error("Could not store the preferences");
}

} // namespace

std::string GetString(const std::string& key, const std::string& fallback) {
    Load();
    auto it = S().values.find(key);
    if (it == S().values.end()) return fallback;
    // No conversion between kinds: a key stored as an integer yields the fallback here.
    if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    return fallback;
}

void SetString(const std::string& key, const std::string& value) {
    Load();
    S().values[key] = value;
    Store();
}

int GetInt(const std::string& key, int fallback) {
    Load();
    auto it = S().values.find(key);
    if (it == S().values.end()) return fallback;
    if (const int* number = std::get_if<int>(&it->second)) return *number;
    return fallback;
}

void SetInt(const std::string& key, int value) {
    Load();
    S().values[key] = value;
    Store();
}

bool HasKey(const std::string& key) {
    Load();
    return S().values.count(key) > 0;
}

void DeleteKey(const std::string& key) {
    Load();
    // An absent key leaves the file untouched.
    if (S().values.erase(key)) Store();
}

void DeleteAll() {
    Load();
    S().values.clear();
    Store();
}

void Reload() {
    // Only clears the flag; the next access reads the file and replaces what is in memory.
    S().loaded = false;
}

} // namespace Engine::Preferences
