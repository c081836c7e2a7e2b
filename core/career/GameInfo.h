#pragma once

#include "core/career/GameType.h"
#include "core/career/TeamColor.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Core {

struct GameData;

namespace Localization {
class LocalizationManager;
}

struct MatchResult;

// One game: the two teams by team key, their shirt colours, the audience and the competition.
struct GameInfo {
    std::optional<std::string> HomeTeam;
    TeamColor HomeTeamColor = TeamColor::Black;
    std::optional<std::string> AwayTeam;
    TeamColor AwayTeamColor = TeamColor::Black;
    int32_t Viewers = 0;
    GameType Type = GameType::Street;

    // The label of the game: street game, league game of a division, or the cup with its round.
    std::string GetGameKind(const Localization::LocalizationManager& localizationManager,
                            const GameData& gameData) const;
    // The competition's name, shown with its winner: as GetGameKind for the leagues, the cup with its year.
    std::string GetTournamentKind(const Localization::LocalizationManager& localizationManager,
                                  const GameData& gameData) const;
    // The winner of this game when it was a playoff game whose stage is now decided; none otherwise.
    std::optional<std::string> GetPlayoffWinner(const MatchResult& matchResult, const GameData& gameData) const;
    std::optional<std::string> GetPlayoffLooser(const MatchResult& matchResult, const GameData& gameData) const;
};

} // namespace Core
