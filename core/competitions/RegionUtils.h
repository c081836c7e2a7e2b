#pragma once

#include "core/career/Region.h"
#include "engine/Resources.h"

#include <string>

namespace Core {

// What a region brings: its flag on the home screen (its league suffix and the nationality of its names are
// with the level manager and the name controller).
class RegionUtils {
public:
    // Any value outside the enumeration throws std::out_of_range naming "region".
    static std::string GetFlagPath(Region region);
    static Engine::SpriteRef LoadFlag(Region region);
};

} // namespace Core
