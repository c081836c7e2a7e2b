#pragma once

#include "core/career/GameInfo.h"
#include "core/career/GameType.h"
#include "core/career/Region.h"
#include "core/progress/LevelInfo.h"
#include "engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Core {

struct GameData;
class GameDataController;

namespace Localization {
class LocalizationManager;
}

// The referee levels: the table of goals and points per level, the league and game type that a level leads to,
// and the choice of the next game. One instance lives for the whole run.
//
// Outside a scene (tests, tools, records reset before any scene) it works on the records and tables it is
// given: without a career store the operations that need the career take it as an argument, and without a
// localization manager it reads the game's own text tables.
class LevelManager : public Engine::Component {
public:
    static constexpr int32_t MinLevel = 1;
    static constexpr int32_t MaxLevel = 5;

    LevelManager() = default;
    LevelManager(GameDataController* gameDataController, const Localization::LocalizationManager* localizationManager);

    void OnCreate() override;

    // Levels 1 to 5; any other level throws std::out_of_range naming "level".
    LevelInfo GetLevelInfo(int32_t level) const;
    // The same points and goal, without the localized description.
    static LevelInfo GetLevelTable(int32_t level);

    GameType GetGameType() const;
    static GameType GetGameType(const GameData& data);
    // The audience of a game of that type, rounded down to its step.
    static int32_t GetViewers(GameType type);
    // The team keys of the league of that level, in listing order.
    std::vector<std::string> GetAllTeamsInLeague(int32_t level, Region region) const;
    static std::string GetRegionSuffix(Region region);
    // The league tag of a level: "street", "league3_america", ...
    static std::string GetLeagueTag(int32_t level, Region region);

    // The next game of the current career; lastGameInfo is the game just played, or null for the first game.
    std::shared_ptr<GameInfo> GenerateNextGame(const GameInfo* lastGameInfo) const;
    static std::shared_ptr<GameInfo> GenerateNextGame(GameData& data, const GameInfo* lastGameInfo);

private:
    const Localization::LocalizationManager& Texts() const;
    GameData& Data() const;

    GameDataController* gameDataController = nullptr;
    const Localization::LocalizationManager* localizationManager = nullptr;
};

} // namespace Core
