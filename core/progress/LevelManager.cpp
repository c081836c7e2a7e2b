/*
 * Holds the points table of the five levels and turns a career's level into its next match. The
 * level and the finished state decide the game type; the type decides whether the cup or the
 * season supplies the two teams, and how many viewers come. The static methods work on a career
 * passed in, while their instance counterparts take the one loaded in the controller. Level
 * descriptions and league team lists come from the localized texts.
 */
#include "core/progress/LevelManager.h"

#include "core/career/GameData.h"
#include "core/career/GameDataController.h"
#include "core/competitions/TeamsManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/util/Utils.h"
#include "engine/Random.h"

#include <array>
#include <stdexcept>

namespace Core {

namespace {

// Goal, then correct / slightly wrong / completely wrong for the plain, personal, technical and disqualifying
// columns.
constexpr std::array<std::array<int32_t, 13>, 5> LevelTable{{
    {100, 3, -1, -2, 5, -2, -3, 10, -5, -10, 20, -10, -20},
    {200, 3, -3, -5, 5, -5, -10, 10, -5, -10, 20, -10, -20},
    {300, 3, -5, -10, 5, -10, -15, 10, -5, -10, 20, -10, -20},
    {400, 3, -5, -10, 5, -10, -15, 10, -15, -20, 20, -10, -20},
    {-1, 3, -5, -10, 5, -10, -15, 10, -15, -20, 20, -20, -30},
}};

struct ViewersRange {
    int32_t From;
    int32_t To; // excluded
    int32_t Step;
};

// Bounds of the random attendance draw for each game type, with the step its result is rounded to.
ViewersRange Viewers(GameType type) {
    switch (type) {
    case GameType::Street:
        return {10, 100, 10};
    case GameType::Division3:
        return {100, 1000, 100};
    case GameType::Division2:
        return {1000, 5000, 1000};
    case GameType::Division1:
        return {10000, 20000, 1000};
    case GameType::WorldCup:
        return {15000, 20000, 1000};
    }
    throw std::out_of_range("type");
}

} // namespace

LevelManager::LevelManager(GameDataController* gameDataControllerValue,
                           const Localization::LocalizationManager* localizationManagerValue)
    : gameDataController(gameDataControllerValue), localizationManager(localizationManagerValue) {}

// A duplicate destroys itself and returns before it touches the controller, so the controller is
// never pointed at an instance that is going away.
void LevelManager::OnCreate() {
    if (!ClaimSingleton<LevelManager>()) {
        Destroy();
        return;
    }
    gameDataController = Find<GameDataController>();
    if (gameDataController) gameDataController->UseLevelManager(this);
    localizationManager = Find<Localization::LocalizationManager>();
}

// Without a manager in the scene, the standalone texts are created on the first call and kept for
// the rest of the process, so the returned reference stays valid.
const Localization::LocalizationManager& LevelManager::Texts() const {
    if (localizationManager) return *localizationManager;
    static const auto shipped = Localization::LocalizationManager::Standalone();
    return *shipped;
}

// The instance methods that need a career go through here, so calling them before one is loaded
// throws instead of dereferencing null.
GameData& LevelManager::Data() const {
    if (!gameDataController || !gameDataController->Data) throw std::logic_error("LevelManager: no career is loaded");
    return *gameDataController->Data;
}

// Levels count from 1 and rows from 0: level 2 reads the second row, with a goal of 200. The range
// check must come before the index. Description stays empty here.
LevelInfo LevelManager::GetLevelTable(int32_t level) {
    if (level < MinLevel || level > MaxLevel) throw std::out_of_range("level");
    const auto& row = LevelTable[size_t(level - 1)];
    LevelInfo info;
    info.PointsToNextLevel = row[0];
    info.PointsForCorrectFoulDecision = row[1];
    info.PointsForSlightlyWrongFoulDecision = row[2];
    info.PointsForCompletelyWrongFoulDecision = row[3];
    info.PointsForCorrectPersonalFoul = row[4];
    info.PointsForSlightlyWrongPersonalFoul = row[5];
    info.PointsForCompletelyWrongPersonalFoul = row[6];
    info.PointsForCorrectTechnicalFoul = row[7];
    info.PointsForSlightlyWrongTechnicalFoul = row[8];
    info.PointsForCompletelyWrongTechnicalFoul = row[9];
    info.PointsForCorrectDisqualifyingFoul = row[10];
    info.PointsForSlightlyWrongDisqualifyingFoul = row[11];
    info.PointsForCompletelyWrongDisqualifyingFoul = row[12];
    return info;
}

LevelInfo LevelManager::GetLevelInfo(int32_t level) const {
    LevelInfo info = GetLevelTable(level);
    // Level 3 looks up LEVEL_3_DESCRIPTION with 300 as its argument; the highest level passes its
    // negative goal.
    info.Description = Texts().GetText("LEVEL_" + std::to_string(level) + "_DESCRIPTION", info.PointsToNextLevel);
    return info;
}

GameType LevelManager::GetGameType() const {
    return GetGameType(Data());
}

// The highest level plays cup games until the career is finished, then falls through to the
// default and plays Division1 like level 4. A career without a player counts as the lowest level,
// and a level outside the table throws before the switch.
GameType LevelManager::GetGameType(const GameData& data) {
    const int32_t level = data.Player ? data.Player->Level : MinLevel;
    if (GetLevelTable(level).IsHighestLevel() && !data.IsGameFinished()) return GameType::WorldCup;
    switch (level) {
    case 1:
        return GameType::Street;
    case 2:
        return GameType::Division3;
    case 3:
        return GameType::Division2;
    default:
        return GameType::Division1;
    }
}

int32_t LevelManager::GetViewers(GameType type) {
    const ViewersRange range = Viewers(type);
    // Rounding follows the draw, so the bounds hold for the raw number and not necessarily for the
    // returned one.
    return Util::Utils::Round(Engine::Random::Range(range.From, range.To), range.Step);
}

std::string LevelManager::GetRegionSuffix(Region region) {
    switch (region) {
    case Region::America:
        return "_america";
    }
    throw std::out_of_range("region");
}

// Only the street league has no region: level 3 in America gives "league2_america". The level is
// not range-checked, so anything outside 1 to 3 gets the league1 tag.
std::string LevelManager::GetLeagueTag(int32_t level, Region region) {
    switch (level) {
    case 1:
        return "street";
    case 2:
        return "league3" + GetRegionSuffix(region);
    case 3:
        return "league2" + GetRegionSuffix(region);
    default:
        return "league1" + GetRegionSuffix(region);
    }
}

std::vector<std::string> LevelManager::GetAllTeamsInLeague(int32_t level, Region region) const {
    return Texts().GetTextKeysByTag(GetLeagueTag(level, region));
}

std::shared_ptr<GameInfo> LevelManager::GenerateNextGame(const GameInfo* lastGameInfo) const {
    return GenerateNextGame(Data(), lastGameInfo);
}

// May change the career: a missing cup is created and an undrawn one is drawn, with year 0 if
// there is no season. A missing season throws instead when a season game is due. The new game is
// only returned, not stored in the career here.
std::shared_ptr<GameInfo> LevelManager::GenerateNextGame(GameData& data, const GameInfo* lastGameInfo) {
    const GameType type = GetGameType(data);
    std::pair<std::string, std::string> teams;
    if (type == GameType::WorldCup) {
        if (!data.WorldCup) data.WorldCup = std::make_shared<WorldCupData>();
        // A career repaired without a cup has an undrawn one; draw it rather than fail on its empty groups.
        if (!data.WorldCup->IsDrawn()) data.WorldCup->StartWorldCup(data.Season ? data.Season->Year : 0);
        teams = data.WorldCup->GenerateNextGame(lastGameInfo);
    } else {
        if (!data.Season) throw std::logic_error("GenerateNextGame: the career has no season");
        teams = data.Season->GenerateNextGame(lastGameInfo);
    }
    auto game = std::make_shared<GameInfo>();
    game->HomeTeam = teams.first;
    game->AwayTeam = teams.second;
    game->HomeTeamColor = TeamsManager::TryGetPredefinedColor(teams.first);
    // The home colour must be set first, because the away lookup takes it into account.
    game->AwayTeamColor = TeamsManager::TryGetPredefinedColor(teams.second, game->HomeTeamColor);
    game->Type = type;
    game->Viewers = GetViewers(type);
    return game;
}

} // namespace Core
