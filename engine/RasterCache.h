#pragma once

#include <cstdint>
#include <string>

namespace Engine::RasterCache {

// Pictures rasterised for the window's sizes are kept under this folder of the data folder.
constexpr const char* Folder = "cache/raster";
// Every screen of the game at one size takes about 4 MB: room for a few sizes; older ones and edited pictures
// age out.
constexpr std::uintmax_t DefaultBudget = std::uintmax_t(16) << 20;

// Marks a cached picture as in use, so pruning keeps it before the ones not drawn for longest.
void Touch(const std::string& path);

// Removes unfinished cache writes, then the least recently used pictures until the folder fits the budget.
// Only with the data folder locked (another process may be drawing from it). Returns the files removed.
int Prune(std::uintmax_t budget = DefaultBudget);

} // namespace Engine::RasterCache
