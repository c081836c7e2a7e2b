#pragma once

#include "core/progress/LevelInfo.h"
#include "core/simulation/fouls/GameEndReview.h"
#include "core/ui/OverlayCanvas.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Node;
}

namespace Core {
struct GameData;
class GameDataController;
namespace Localization {
class LocalizationManager;
}
} // namespace Core

namespace Core::Simulation {
class GameStatus;
class MatchEnd;
class TeamsController;
} // namespace Core::Simulation

namespace Core::UI {

class DeltaSlider;
class PageController;
class RefereeDecisionReviewItem;

// The end-of-match review: the score, the points earned toward the next level, one line per decided situation
// with its grade and hint, and the final rating. Its continue control leads on to the next match.
class GameEndOverviewPanel : public OverlayCanvas, public Simulation::GameEndReview {
public:
    Engine::Node* ScoreTitle = nullptr;
    Engine::Node* DecisionsGroup = nullptr;
    Engine::Node* Rate = nullptr;
    Engine::Node* NextLevelPointsPanel = nullptr;
    Engine::Node* AchievedPointsLabel = nullptr;
    Engine::Node* PointsNoteLabel = nullptr; // why the points kept differ from those earned, or what they bring
    DeltaSlider* DeltaPointsSlider = nullptr;
    Engine::Node* ContinueButton = nullptr;
    // Makes one review line under the given parent (the scene's line template).
    std::function<RefereeDecisionReviewItem*(Engine::Node* parent)> ReviewItemTemplate;

    void OnCreate() override;
    void OnSceneStart() override;
    void Show() override;
    void Continue();

    void UpdateProgress();
    std::string GetAchievedPointsText() const;
    // The points the career kept from the match, and what changed them or what they bring.
    int AppliedPoints() const;
    std::string GetPointsNote() const;
    static std::string PointsNote(const GameData& career, int earned, int applied, const LevelInfo& levelBeforeGame,
                                  const Localization::LocalizationManager& texts);
    std::string GetScoreTitle() const;
    std::string GetScoreText() const;
    void InstantiateGameDecisions();

    const std::vector<RefereeDecisionReviewItem*>& Lines() const { return lines; }

private:
    GameDataController* gameDataController = nullptr;
    Simulation::GameStatus* gameStatus = nullptr;
    Simulation::TeamsController* teamsController = nullptr;
    Localization::LocalizationManager* localizationManager = nullptr;
    Simulation::MatchEnd* matchEnd = nullptr;
    PageController* pageController = nullptr;
    int levelPointsBeforeGame = 0;
    LevelInfo levelBeforeGame;
    std::vector<RefereeDecisionReviewItem*> lines;
    bool continued = false;
};

} // namespace Core::UI
