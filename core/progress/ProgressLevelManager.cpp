/*
 * Turns the referee's decisions in one match into progress points and stores the sum on the match
 * result. The entry point takes the level from the loaded career, fetches that level's point table
 * and hands it on with the match to static functions that keep no state. Each decision then picks
 * a group of three values by the foul given, and one value of the group by its grade. The career
 * itself is only read.
 */
#include "core/progress/ProgressLevelManager.h"

#include "core/career/GameDataController.h"
#include "core/career/MatchResult.h"
#include "core/progress/LevelManager.h"

#include <stdexcept>

namespace Core {

namespace {

// The last return stands outside the switch, so a grade value that has no case of its own also
// counts as completely wrong.
int ByGrade(const MatchDecision& decision, int correct, int slightlyWrong, int completelyWrong) {
    switch (decision.Grade) {
    case DecisionGrade::Correct:
        return correct;
    case DecisionGrade::SlightlyWrong:
        return slightlyWrong;
    case DecisionGrade::CompletelyWrong:
        break;
    }
    return completelyWrong;
}

} // namespace

ProgressLevelManager::ProgressLevelManager(GameDataController* gameDataControllerValue, LevelManager* levelManagerValue)
    : gameDataController(gameDataControllerValue), levelManager(levelManagerValue) {}

void ProgressLevelManager::OnCreate() {
    gameDataController = Find<GameDataController>();
    levelManager = Find<LevelManager>();
}

// Assigns PointsDelta and does not add to it, so a second call on the same result does not double
// the points. Without a career it throws before the result is touched.
void ProgressLevelManager::UpdateProgressAfterGame(MatchResult& matchResult) const {
    if (!gameDataController || !gameDataController->Data || !gameDataController->Data->Player)
        throw std::logic_error("ProgressLevelManager: no career is loaded");
    const int32_t level = gameDataController->Data->Player->Level;
    // Only the points are read below, so the static table, which lacks just the localized
    // description, serves as well.
    const LevelInfo levelInfo = levelManager ? levelManager->GetLevelInfo(level) : LevelManager::GetLevelTable(level);
    matchResult.PointsDelta = CalculateProgressPoints(matchResult, levelInfo);
}

int ProgressLevelManager::CalculateProgressPoints(const MatchResult& matchResult, const LevelInfo& levelInfo) {
    // A match without decisions gives 0. If a correct personal foul is worth 10 and a completely
    // wrong foul decision -5, one of each gives 5.
    int points = 0;
    for (const MatchDecision& decision : matchResult.Decisions)
        points += GetPoints(decision, levelInfo);
    return points;
}

int ProgressLevelManager::GetPoints(const MatchDecision& decision, const LevelInfo& levelInfo) {
    // The heaviest punishment given to any player of the situation decides its column; an ignored situation
    // counts too, with its own grade.
    if (decision.AnyDisqualifyingFoul) return GetPointsForDisqualifyingFoul(decision, levelInfo);
    // The order of the tests is the rule: a situation with a technical and a personal foul is
    // scored once, from the technical values, and the personal foul adds nothing.
    if (decision.AnyTechnicalFoul) return GetPointsTechnicalFoul(decision, levelInfo);
    if (decision.AnyPersonalFoul) return GetPointsForPersonalFoul(decision, levelInfo);
    return GetPointsForFoulDecision(decision, levelInfo);
}

int ProgressLevelManager::GetPointsForFoulDecision(const MatchDecision& decision, const LevelInfo& info) {
    return ByGrade(decision, info.PointsForCorrectFoulDecision, info.PointsForSlightlyWrongFoulDecision,
                   info.PointsForCompletelyWrongFoulDecision);
}

int ProgressLevelManager::GetPointsForPersonalFoul(const MatchDecision& decision, const LevelInfo& info) {
    return ByGrade(decision, info.PointsForCorrectPersonalFoul, info.PointsForSlightlyWrongPersonalFoul,
                   info.PointsForCompletelyWrongPersonalFoul);
}

int ProgressLevelManager::GetPointsTechnicalFoul(const MatchDecision& decision, const LevelInfo& info) {
    return ByGrade(decision, info.PointsForCorrectTechnicalFoul, info.PointsForSlightlyWrongTechnicalFoul,
                   info.PointsForCompletelyWrongTechnicalFoul);
}

int ProgressLevelManager::GetPointsForDisqualifyingFoul(const MatchDecision& decision, const LevelInfo& info) {
    return ByGrade(decision, info.PointsForCorrectDisqualifyingFoul, info.PointsForSlightlyWrongDisqualifyingFoul,
                   info.PointsForCompletelyWrongDisqualifyingFoul);
}

} // namespace Core
