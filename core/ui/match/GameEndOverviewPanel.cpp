/*
 * Fills the end-of-match review from the match status and the career, then hands control to the
 * match end. The career's points and level are captured at scene start, and Show later compares
 * them with the current values to find what the match really changed. The captured level also
 * grades the single decision lines. The status, the career and the scene nodes may each be absent,
 * and the part that needs them is then skipped or gets a plain default.
 */
#include "core/ui/match/GameEndOverviewPanel.h"

#include "core/career/GameData.h"
#include "core/career/GameDataController.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/UIUtil.h"
#include "core/progress/LevelManager.h"
#include "core/progress/ProgressLevelManager.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/MatchResultBuilder.h"
#include "core/simulation/driver/MatchEnd.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/ui/DeltaSlider.h"
#include "core/ui/PageController.h"
#include "core/ui/match/RefereeDecisionReviewItem.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Text.h"

#include <algorithm>

namespace Core::UI {

using namespace Simulation;

namespace {
// A career's level outside the table is the loader's to repair; the review only must not fail on it.
LevelInfo LevelTable(int level) {
    // A level below MinLevel reads the MinLevel row, and one above MaxLevel the MaxLevel row.
    return LevelManager::GetLevelTable(std::clamp(level, LevelManager::MinLevel, LevelManager::MaxLevel));
}

void SetLabel(Engine::Node* node, const std::string& text) {
    if (node && node->GetText()) node->GetText()->SetText(text);
}
} // namespace

void GameEndOverviewPanel::OnCreate() {
    gameDataController = Find<GameDataController>(true);
    gameStatus = Find<GameStatus>(true);
    teamsController = Find<TeamsController>(true);
    localizationManager = Find<Localization::LocalizationManager>(true);
    matchEnd = Find<MatchEnd>(true);
    pageController = GetNode()->GetComponent<PageController>();
    if (ContinueButton) ContinueButton->AddButton().AddListener([this] { Continue(); });
}

void GameEndOverviewPanel::OnSceneStart() {
    // A match without a career (a demo, a test) is graded as the first level's.
    levelBeforeGame = LevelTable(LevelManager::MinLevel);
    if (gameDataController && gameDataController->Data && gameDataController->Data->Player) {
        // Both are kept as values, because the career's own Points and Level may have moved by the
        // time Show runs.
        levelPointsBeforeGame = gameDataController->Data->Player->Points;
        levelBeforeGame = LevelTable(gameDataController->Data->Player->Level);
    }
}

// Everything is filled in before the base Show is called, so the panel opens with finished
// contents. The decision lines are rebuilt each time, so a second Show does not double them.
void GameEndOverviewPanel::Show() {
    SetLabel(ScoreTitle, GetScoreTitle());
    UpdateProgress();
    InstantiateGameDecisions();
    if (gameStatus && localizationManager)
        SetLabel(Rate, Localization::UIUtil::GetRateText(gameStatus->RefereeRate, *localizationManager));
    if (pageController) pageController->ResetPages();
    OverlayCanvas::Show();
}

void GameEndOverviewPanel::Continue() {
    // A second tap must not call ContinueFromReview again. The flag is not reset, so one panel
    // leads on only once.
    if (continued) return;
    continued = true;
    Hide();
    if (matchEnd) matchEnd->ContinueFromReview();
}

void GameEndOverviewPanel::UpdateProgress() {
    LevelInfo level = levelBeforeGame;
    if (gameDataController && gameDataController->Data && gameDataController->Data->Player)
        level = LevelTable(gameDataController->Data->Player->Level);
    // The test uses the career's level as it is now, while the slider below uses the goal of the
    // level the match was played at. At the highest level the labels are left unfilled, as their
    // panel is hidden.
    if (level.IsHighestLevel()) {
        if (NextLevelPointsPanel) NextLevelPointsPanel->SetActive(false);
        return;
    }
    SetLabel(AchievedPointsLabel, GetAchievedPointsText());
    SetLabel(PointsNoteLabel, GetPointsNote());
    // With 40 points before the match, 55 now and a goal of 100, the slider gets 40, 15 and 100.
    if (DeltaPointsSlider && gameStatus)
        DeltaPointsSlider->SetValue(levelPointsBeforeGame, AppliedPoints(), levelBeforeGame.PointsToNextLevel);
}

int GameEndOverviewPanel::AppliedPoints() const {
    // The career has taken the match's points by now: what it kept may differ from what the decisions earned (a
    // cap at the goal, a finished career).
    const GameData* data = gameDataController ? gameDataController->Data.get() : nullptr;
    // Without a real career there is no before and after to compare, so the match's own total
    // stands in, or 0 without a status.
    if (!data || data->IsDefault()) return gameStatus ? gameStatus->PointsDelta : 0;
    // With 95 points before and 100 now this gives 5, even if the decisions earned 12.
    return data->Player->Points - levelPointsBeforeGame;
}

std::string GameEndOverviewPanel::GetPointsNote() const {
    const GameData* data = gameDataController ? gameDataController->Data.get() : nullptr;
    if (!data || data->IsDefault() || !gameStatus || !localizationManager) return "";
    return PointsNote(*data, gameStatus->PointsDelta, AppliedPoints(), levelBeforeGame, *localizationManager);
}

// The first case that fits wins, so the order of the checks ranks the notes. All inputs come as
// parameters, so the choice depends on no panel state.
std::string GameEndOverviewPanel::PointsNote(const GameData& career, int earned, int applied,
                                             const LevelInfo& levelBeforeGame,
                                             const Localization::LocalizationManager& texts) {
    const GameData* data = &career;
    // Above MinLevel a level can be lost; at MinLevel there is none below, so the note speaks of a
    // points reset instead.
    if (data->IsLevelDown() && !data->IsGameFinished())
        return texts.GetText(data->Player->Level > LevelManager::MinLevel ? "REVIEW_LEVEL_DROP_NOTE"
                                                                          : "REVIEW_POINTS_RESET_NOTE");
    const bool goalReached = data->IsLevelUp(nullptr);
    // Reaching the goal earns this note only once the season is completed; before that the case
    // falls through to the cap check below.
    if (goalReached && data->Season && data->Season->IsSeasonCompleted()) return texts.GetText("REVIEW_LEVEL_UP_NOTE");
    // A finished career that earned 0 and kept 0 lost nothing, so it gets no note about frozen
    // points.
    if (data->IsGameFinished() && applied == 0 && earned != 0) return texts.GetText("REVIEW_POINTS_FROZEN_NOTE");
    // With a goal of 100, 95 points before and 12 earned, only 5 are applied; 5 is less than 12,
    // so the note names 12 and 100.
    if (goalReached && applied < earned)
        return texts.GetText("REVIEW_POINTS_CAPPED_NOTE", earned, levelBeforeGame.PointsToNextLevel);
    return "";
}

std::string GameEndOverviewPanel::GetAchievedPointsText() const {
    int delta = AppliedPoints();
    // A negative number brings its own minus sign, so only the plus is added by hand: 5 becomes a
    // green +5, -3 a red -3, and 0 stays uncoloured.
    std::string points = delta > 0   ? "<color=green>+" + std::to_string(delta) + "</color>"
                         : delta < 0 ? "<color=red>" + std::to_string(delta) + "</color>"
                                     : "0";
    return localizationManager ? localizationManager->GetText("ACHIEVED_POINTS_LABEL", {points}) : points;
}

std::string GameEndOverviewPanel::GetScoreTitle() const {
    if (!teamsController || !teamsController->HomeTeam || !teamsController->AwayTeam) return GetScoreText();
    return teamsController->HomeTeam->GetTeamName() + " - " + teamsController->AwayTeam->GetTeamName() + "\n" +
           GetScoreText();
}

std::string GameEndOverviewPanel::GetScoreText() const {
    if (!gameStatus) return "0-0";
    return std::to_string(gameStatus->HomeTeamGoals) + "-" + std::to_string(gameStatus->AwayTeamGoals);
}

void GameEndOverviewPanel::InstantiateGameDecisions() {
    // The old lines go before the early return below, so the list does not keep pointers to
    // destroyed nodes even when no new lines can be made.
    for (RefereeDecisionReviewItem* line : lines)
        line->GetNode()->Destroy();
    lines.clear();
    if (!gameStatus || !localizationManager || !ReviewItemTemplate || !DecisionsGroup) return;
    // The points of each line are those the match's total is made of.
    const MatchResult result = Simulation::MakeMatchResult(*gameStatus);
    // Both lists are read with the same index, so MakeMatchResult must give one entry per foul
    // decision, in the same order.
    for (std::size_t i = 0; i < gameStatus->FoulDecisions.size(); ++i) {
        RefereeDecisionReviewItem* line = ReviewItemTemplate(DecisionsGroup);
        line->SetFoul(gameStatus->FoulDecisions[i],
                      ProgressLevelManager::GetPoints(result.Decisions[i], levelBeforeGame), *localizationManager);
        lines.push_back(line);
    }
}

} // namespace Core::UI
