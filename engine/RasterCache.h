#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::RasterCache {

// Pictures rasterised for the window's sizes are kept under this folder of the data folder.
constexpr const char* Folder = "cache/raster";
// Every screen of the game at one size takes about 4 MB: room for a few sizes; older ones and edited pictures
// age out.
constexpr std::uintmax_t DefaultBudget = std::uintmax_t(16) << 20;

// The cached pictures the window's first frame drew at the last start, named in this file of the folder: the next
// start decodes them while its window opens.
constexpr const char* FirstFrameList = "first-frame.txt";
// Their full paths under dataDir (given, as the window opens before the data folder is set up).
std::vector<std::string> FirstFramePictures(const std::string& dataDir);
// Full paths of pictures in the folder; written only when the list changed.
void SetFirstFramePictures(const std::vector<std::string>& paths);

// Marks a cached picture as in use, so pruning keeps it before the ones not drawn for longest.
void Touch(const std::string& path);

// Removes unfinished cache writes, then the least recently used pictures until the folder fits the budget.
// Only with the data folder locked (another process may be drawing from it). Returns the files removed.
int Prune(std::uintmax_t budget = DefaultBudget);

} // namespace Engine::RasterCache
