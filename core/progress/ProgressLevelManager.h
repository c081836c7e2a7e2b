#pragma once

#include "core/progress/LevelInfo.h"
#include "engine/Component.h"

namespace Core {

class GameDataController;
class LevelManager;
struct MatchDecision;
struct MatchResult;

// The progress points of the match just finished; a component of the match scene.
class ProgressLevelManager : public Engine::Component {
public:
    ProgressLevelManager() = default;
    ProgressLevelManager(GameDataController* gameDataController, LevelManager* levelManager);

    void OnCreate() override;

    // Sets the points of the match on its result, by the career's level.
    void UpdateProgressAfterGame(MatchResult& matchResult) const;
    // The sum over the match's decided situations of the points of each, by its heaviest foul and its grade.
    static int CalculateProgressPoints(const MatchResult& matchResult, const LevelInfo& levelInfo);

    static int GetPointsForFoulDecision(const MatchDecision& decision, const LevelInfo& levelInfo);
    static int GetPointsForPersonalFoul(const MatchDecision& decision, const LevelInfo& levelInfo);
    static int GetPointsTechnicalFoul(const MatchDecision& decision, const LevelInfo& levelInfo);
    static int GetPointsForDisqualifyingFoul(const MatchDecision& decision, const LevelInfo& levelInfo);
    // The points of one situation.
    static int GetPoints(const MatchDecision& decision, const LevelInfo& levelInfo);

private:
    GameDataController* gameDataController = nullptr;
    LevelManager* levelManager = nullptr;
};

} // namespace Core
