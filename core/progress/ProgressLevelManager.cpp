#include "core/progress/ProgressLevelManager.h"

#include "core/career/GameDataController.h"
#include "core/progress/LevelManager.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/fouls/RateCalculationManager.h"

#include <stdexcept>

namespace Core {

namespace {

using Simulation::FoulDecisionOverview;

int ByGrade(const FoulDecisionOverview& decision, int correct, int slightlyWrong, int completelyWrong) {
    if (decision.DecisionKind.IsCorrect) return correct;
    if (decision.DecisionKind.IsSlightlyWrong) return slightlyWrong;
    return completelyWrong;
}

template <class Flag> bool AnyDecision(const FoulDecisionOverview& decision, Flag flag) {
    for (const auto& [player, playerDecision] : decision.PlayerDecisions)
        if (flag(playerDecision)) return true;
    return false;
}

} // namespace

ProgressLevelManager::ProgressLevelManager(Simulation::GameStatus* gameStatusValue,
                                           GameDataController* gameDataControllerValue, LevelManager* levelManagerValue)
    : gameStatus(gameStatusValue), gameDataController(gameDataControllerValue), levelManager(levelManagerValue) {}

void ProgressLevelManager::OnCreate() {
    gameStatus = Find<Simulation::GameStatus>();
    gameDataController = Find<GameDataController>();
    levelManager = Find<LevelManager>();
}

void ProgressLevelManager::UpdateProgressAfterGame() {
    if (!gameStatus) throw std::logic_error("ProgressLevelManager: no match record");
    if (!gameDataController || !gameDataController->Data || !gameDataController->Data->Player)
        throw std::logic_error("ProgressLevelManager: no career is loaded");
    const int32_t level = gameDataController->Data->Player->Level;
    const LevelInfo levelInfo = levelManager ? levelManager->GetLevelInfo(level) : LevelManager::GetLevelTable(level);
    gameStatus->RefereeRate = Simulation::RateCalculationManager(*gameStatus).CalculateRate();
    gameStatus->PointsDelta = CalculateProgressPoints(levelInfo);
}

int ProgressLevelManager::CalculateProgressPoints(const LevelInfo& levelInfo) const {
    int points = 0;
    if (gameStatus)
        for (const FoulDecisionOverview& decision : gameStatus->FoulDecisions)
            points += GetPoints(decision, levelInfo);
    return points;
}

int ProgressLevelManager::GetPoints(const FoulDecisionOverview& decision, const LevelInfo& levelInfo) {
    // The heaviest punishment given to any player of the situation decides its column; an ignored situation
    // counts too, with its own grade.
    if (AnyDecision(decision, [](const auto& d) { return d.IsDisqualifyingFoul; }))
        return GetPointsForDisqualifyingFoul(decision, levelInfo);
    if (AnyDecision(decision, [](const auto& d) { return d.IsTechnicalFoul; }))
        return GetPointsTechnicalFoul(decision, levelInfo);
    if (AnyDecision(decision, [](const auto& d) { return d.IsPersonalFoul; }))
        return GetPointsForPersonalFoul(decision, levelInfo);
    return GetPointsForFoulDecision(decision, levelInfo);
}

int ProgressLevelManager::GetPointsForFoulDecision(const FoulDecisionOverview& decision, const LevelInfo& info) {
    return ByGrade(decision, info.PointsForCorrectFoulDecision, info.PointsForSlightlyWrongFoulDecision,
                   info.PointsForCompletelyWrongFoulDecision);
}

int ProgressLevelManager::GetPointsForPersonalFoul(const FoulDecisionOverview& decision, const LevelInfo& info) {
    return ByGrade(decision, info.PointsForCorrectPersonalFoul, info.PointsForSlightlyWrongPersonalFoul,
                   info.PointsForCompletelyWrongPersonalFoul);
}

int ProgressLevelManager::GetPointsTechnicalFoul(const FoulDecisionOverview& decision, const LevelInfo& info) {
    return ByGrade(decision, info.PointsForCorrectTechnicalFoul, info.PointsForSlightlyWrongTechnicalFoul,
                   info.PointsForCompletelyWrongTechnicalFoul);
}

int ProgressLevelManager::GetPointsForDisqualifyingFoul(const FoulDecisionOverview& decision, const LevelInfo& info) {
    return ByGrade(decision, info.PointsForCorrectDisqualifyingFoul, info.PointsForSlightlyWrongDisqualifyingFoul,
                   info.PointsForCompletelyWrongDisqualifyingFoul);
}

} // namespace Core
