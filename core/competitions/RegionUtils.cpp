/*
 * Maps a region to the resource path of its flag and loads it; a new region needs its own case
 * here.
 */
#include "core/competitions/RegionUtils.h"

#include <stdexcept>

namespace Core {

std::string RegionUtils::GetFlagPath(Region region) {
    switch (region) {
    case Region::America:
        return "Sprites/Basketball/America Flag/America";
    }
    throw std::out_of_range("region");
}

Engine::SpriteRef RegionUtils::LoadFlag(Region region) {
    return Engine::Resources::LoadSprite(GetFlagPath(region));
}

} // namespace Core
