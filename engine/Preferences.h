#pragma once

#include <string>

namespace Engine::Preferences {

// A small per-application key-value store, kept in "preferences.txt" in the data folder and written
// atomically on every change.
std::string GetString(const std::string& key, const std::string& fallback = "");
void SetString(const std::string& key, const std::string& value);
int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
// Reads the file again (after the data folder changed).
void Reload();

} // namespace Engine::Preferences
