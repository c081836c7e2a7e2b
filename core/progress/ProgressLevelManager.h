#pragma once

#include "core/progress/LevelInfo.h"
#include "engine/Component.h"

namespace Core {

class GameDataController;
class LevelManager;

namespace Simulation {
class GameStatus;
struct FoulDecisionOverview;
} // namespace Simulation

// The rating and the progress points of the match just finished; a component of the match scene.
class ProgressLevelManager : public Engine::Component {
public:
    ProgressLevelManager() = default;
    ProgressLevelManager(Simulation::GameStatus* gameStatus, GameDataController* gameDataController,
                         LevelManager* levelManager);

    void OnCreate() override;

    // Sets the match rating and the points of the match on the match record.
    void UpdateProgressAfterGame();
    // The sum over the match's decided situations of the points of each, by its heaviest foul and its grade.
    int CalculateProgressPoints(const LevelInfo& levelInfo) const;

    static int GetPointsForFoulDecision(const Simulation::FoulDecisionOverview& decisionOverview,
                                        const LevelInfo& levelInfo);
    static int GetPointsForPersonalFoul(const Simulation::FoulDecisionOverview& decisionOverview,
                                        const LevelInfo& levelInfo);
    static int GetPointsTechnicalFoul(const Simulation::FoulDecisionOverview& decisionOverview,
                                      const LevelInfo& levelInfo);
    static int GetPointsForDisqualifyingFoul(const Simulation::FoulDecisionOverview& decisionOverview,
                                             const LevelInfo& levelInfo);
    // The points of one situation.
    static int GetPoints(const Simulation::FoulDecisionOverview& decisionOverview, const LevelInfo& levelInfo);

private:
    Simulation::GameStatus* gameStatus = nullptr;
    GameDataController* gameDataController = nullptr;
    LevelManager* levelManager = nullptr;
};

} // namespace Core
