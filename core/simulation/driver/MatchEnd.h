#pragma once

#include "core/career/MatchResult.h"
#include "core/simulation/MatchContext.h"
#include "engine/Component.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace Engine {
class Node;
}

namespace Core {
class GameDataController;
class LevelManager;
class PlayerNameController;
class ProgressLevelManager;
class SceneLoader;
class StatisticsDataController;
struct GameData;
namespace Localization {
class FormatArg;
class LocalizationManager;
} // namespace Localization
} // namespace Core

namespace Core::Simulation {

// What follows the final whistle, once the pipeline is empty and the driver has fixed the rating: the match's
// points and statistics, the career's update (points, status, season or cup, achievements) and its save, then
// the winners banner or the review; from the review the career step (a level drop, a finished season, or the
// level-up offer with its two answers), the next game with the career's news (inbox, newspaper, interview,
// post) and its save, and the interview scene. Each step runs once per match, however often its control is
// tapped. Its screen elements are scene settings; a missing one is logged when the scene starts.
class MatchEnd : public Engine::Component {
public:
    Engine::Node* WinnersOverlayPanel = nullptr;
    Engine::Node* WinnersLabel = nullptr;
    // Offered after the review when a level-up is due within a running season; its two answers are
    // TakeLevelUp and ContinueCurrentSeason.
    Engine::Node* LevelUpOverlayPanel = nullptr;
    // The match's progress points (MatchSetup makes it).
    ProgressLevelManager* Progress = nullptr;

    // Who is in the match (MatchSetup fills it).
    MatchContext Match;

    void OnCreate() override;
    void OnSceneStart() override;

    // The finished match into the career, then the winners banner or the review. The driver calls it from its
    // finish flow with the match's rating already in the record.
    void Conclude();
    // Handlers of the end-of-match screens.
    void CloseWinnersOverlay();
    void ContinueFromReview();
    // The two answers to the level-up offer; only the first answer of a match counts.
    void TakeLevelUp();
    void ContinueCurrentSeason();
    // The career's next game and its news after this match.
    void GenerateNextGame();

    bool IsGameEndOverviewShown() const { return gameEndOverviewShown; }
    bool IsLevelUpOffered() const { return levelUpOffered; }
    bool IsNextGameGenerated() const { return nextGameGenerated; }

private:
    void UpdateGameData();
    void ShowGameEndOverview();
    void AnswerLevelUpOffer(bool levelUp);
    void FinishAfterReview();
    // The loaded career, or null when the match runs without one (tests, tools, the scene on its own).
    GameData* Career() const;
    std::string GetText(const std::string& key, std::initializer_list<Localization::FormatArg> args = {}) const;

    PlayerNameController* playerNameController = nullptr;
    Localization::LocalizationManager* localizationManager = nullptr;
    GameDataController* gameDataController = nullptr;
    SceneLoader* sceneLoader = nullptr;
    LevelManager* levelManager = nullptr;
    StatisticsDataController* statisticsDataController = nullptr;

    bool winnersPending = false;
    bool gameEndOverviewShown = false;
    bool reviewContinued = false;
    bool nextGameGenerated = false;
    // The career's record of this match, rebuilt in place so the career life recognises the one it was shown.
    MatchResult matchResult;
    bool levelUpOffered = false;
    bool levelUpAnswered = false;
    std::vector<std::string> achievementsBefore; // unlocked before the match's career update
    std::int32_t levelBeforeStep = 0;
};

} // namespace Core::Simulation
