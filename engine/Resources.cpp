/*
 * Maps the game's asset paths to files under one assets folder. Resolve does the lookup on disk,
 * and the sprite, text and sound functions call it with their own extensions. Sprite and sound
 * answers are cached by path, misses included, while texts are read afresh on each call. The
 * shared state is built on first use.
 */
#include "engine/Resources.h"

#include "engine/FileSystem.h"
#include "engine/Log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#ifndef COURTCALL_ASSETS_DIR
#define COURTCALL_ASSETS_DIR "assets"
#endif

namespace Engine::Resources {

namespace {

struct State {
    std::string assetsDir;
    std::map<std::string, SpriteRef> sprites;
    std::map<std::string, bool> spriteExists;
    // Sounds play many times a match; each path is looked up on disk once, like the sprites.
    std::map<std::string, std::optional<std::string>> sounds;
    std::set<std::string> reportedMissing;
};

State& S() {
    static State s = [] {
        State st;
        const char* env = std::getenv("COURTCALL_ASSETS_DIR");
        // An environment variable that is set but empty counts as unset and leaves the compiled-in
        // folder.
        st.assetsDir = env && *env ? env : COURTCALL_ASSETS_DIR;
        return st;
    }();
    return s;
}

bool SafeRelative(const std::string& path) {
    // Asset paths come from the game's own tables, but never let one climb out of the assets folder.
    return !path.empty() && path[0] != '/' && path.find("..") == std::string::npos;
}

} // namespace

const std::string& AssetsDir() {
    return S().assetsDir;
}

void SetAssetsDir(const std::string& dir) {
    S().assetsDir = dir;
    S().sprites.clear();
    S().sounds.clear();
    S().reportedMissing.clear();
}

std::optional<std::string> Resolve(const std::string& path, const std::vector<std::string>& extensions) {
    if (!SafeRelative(path)) return std::nullopt;
    std::error_code ec;
    std::filesystem::path base = std::filesystem::path(S().assetsDir) / path;
    // The exact name wins over the extensions, which are then tried in the order given, so an .svg
    // is preferred to a .png of the same name.
    if (std::filesystem::is_regular_file(base, ec)) return base.string();
    for (const auto& extension : extensions) {
        auto candidate = base;
        // Appends instead of replacing, so "Logo.v2" becomes "Logo.v2.svg" and not "Logo.svg".
        candidate += extension;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
    }
    return std::nullopt;
}

SpriteRef LoadSprite(const std::string& path) {
    auto& s = S();
    // A cached null is returned too, so a missing image is not searched for again on each call.
    if (auto it = s.sprites.find(path); it != s.sprites.end()) return it->second;
    SpriteRef sprite;
    if (auto file = Resolve(path, {".svg", ".png"}))
        sprite = std::make_shared<Sprite>(Sprite{path, *file});
    else if (s.reportedMissing.insert(path).second)
        Log::Error("Image resource not found: " + path);
    s.sprites[path] = sprite;
    return sprite;
}

bool HasSprite(const std::string& path) {
    // Asked for every row and badge of a screen: the disk is asked once per path.
    auto [it, inserted] = S().spriteExists.try_emplace(path, false);
    if (inserted) it->second = Resolve(path, {".svg", ".png"}).has_value();
    return it->second;
}

std::optional<std::string> LoadText(const std::string& path) {
    auto file = Resolve(path, {".xml", ".txt"});
    if (!file) return std::nullopt;
    return FileSystem::ReadPath(*file);
}

std::vector<std::string> ListFolder(const std::string& folder) {
    std::vector<std::string> result;
    if (!SafeRelative(folder)) return result;
    std::error_code ec;
    std::filesystem::path dir = std::filesystem::path(S().assetsDir) / folder;
    // Looks at this one level only; a folder that cannot be opened gives an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file()) result.push_back(folder + "/" + entry.path().filename().string());
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(result.begin(), result.end());
    return result;
}

// The reference points into the map. Adding other sounds leaves it valid, as std::map does not
// move its entries, but SetAssetsDir clears the map and ends it, so don't hold it across that
// call.
const std::optional<std::string>& ResolveSound(const std::string& path) {
    auto& s = S();
    if (auto it = s.sounds.find(path); it != s.sounds.end()) return it->second;
    return s.sounds[path] = Resolve(path, {".wav", ".ogg"});
}

} // namespace Engine::Resources
