#pragma once

#include "core/career/GameType.h"
#include "core/career/TeamColor.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Core {

// One game: the two teams by team key, their shirt colours, the audience and the competition.
struct GameInfo {
    std::optional<std::string> HomeTeam;
    TeamColor HomeTeamColor = TeamColor::Black;
    std::optional<std::string> AwayTeam;
    TeamColor AwayTeamColor = TeamColor::Black;
    int32_t Viewers = 0;
    GameType Type = GameType::Street;
};

} // namespace Core
