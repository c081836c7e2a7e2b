#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// An image resource: the game's path ("Sprites/Flags/USA") and the file behind it.
struct Sprite {
    std::string path;
    std::string file;
};

using SpriteRef = std::shared_ptr<const Sprite>;

// Resources by the game's own paths, mapped onto files under the assets folder.
namespace Resources {
const std::string& AssetsDir();
void SetAssetsDir(const std::string& dir);

// "Sprites/Basketball/Court/1/1" -> assets/Sprites/Basketball/Court/1/1.svg or .png. A missing image logs an
// error once per path and yields nullptr.
SpriteRef LoadSprite(const std::string& path);
bool HasSprite(const std::string& path);
// A text asset ("Texts/Teams" -> Texts/Teams.xml or .txt, or the exact file name).
std::optional<std::string> LoadText(const std::string& path);
// Files of an asset folder, sorted by name, as asset paths ("Texts/Main.xml").
std::vector<std::string> ListFolder(const std::string& folder);
// Full file name of an asset path with one of the given extensions, if it exists.
std::optional<std::string> Resolve(const std::string& path, const std::vector<std::string>& extensions);
// A sound clip ("Sounds/Whistle" -> assets/Sounds/Whistle.wav or .ogg), kept until the assets folder changes.
const std::optional<std::string>& ResolveSound(const std::string& path);
} // namespace Resources

} // namespace Engine
