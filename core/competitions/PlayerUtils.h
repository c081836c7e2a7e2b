#pragma once

#include "engine/Resources.h"

#include <cstdint>
#include <string>

namespace Core {

// The referee's avatar picture by the number chosen at player creation.
class PlayerUtils {
public:
    static constexpr const char* AvatarsFolder = "Sprites/Avatars/";

    static std::string GetPlayerIconPath(int32_t type);
    // Logs "Loading player icon {0}"; null when the picture is missing (logged once by the resources).
    static Engine::SpriteRef LoadPlayerIcon(int32_t type);
};

} // namespace Core
