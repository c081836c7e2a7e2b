/*
 * Builds the avatar's resource path by adding the number to the folder, so 3 gives
 * Sprites/Avatars/3, and loads that sprite.
 */
#include "core/competitions/PlayerUtils.h"

#include "engine/Log.h"

namespace Core {

std::string PlayerUtils::GetPlayerIconPath(int32_t type) {
    return AvatarsFolder + std::to_string(type);
}

Engine::SpriteRef PlayerUtils::LoadPlayerIcon(int32_t type) {
    Engine::Log::Info("Loading player icon " + std::to_string(type));
    return Engine::Resources::LoadSprite(GetPlayerIconPath(type));
}

} // namespace Core
