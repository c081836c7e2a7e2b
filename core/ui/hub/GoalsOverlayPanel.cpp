/*
 * Fills the goals overlay from the player's level and points each time it opens. Show picks the
 * level record, chooses between the progress panel and the top-level panel, and hands the same
 * record to FillRules for the points table. Texts are written only when a career record and the
 * localization are present, while the overlay itself opens either way.
 */
#include "core/ui/hub/GoalsOverlayPanel.h"

#include "core/career/GameDataController.h"
#include "core/localization/LocalizationManager.h"
#include "core/progress/LevelManager.h"
#include "core/ui/PageController.h"
#include "core/ui/Palette.h"
#include "core/ui/ScreenText.h"
#include "core/util/TextUtils.h"
#include "engine/Node.h"

namespace Core::UI {

void GoalsOverlayPanel::OnCreate() {
    gameDataController = Find<GameDataController>(true);
    localizationManager = Find<Localization::LocalizationManager>(true);
    levelManager = Find<LevelManager>(true);
    pages = GetNode()->GetComponentInChildren<PageController>(true);
}

// A negative number brings its own minus sign from to_string, so only the other branch adds a
// sign. Zero takes that branch too and reads "+0" in the gain colour.
std::string GoalsOverlayPanel::FormatPoints(int points) {
    return points < 0 ? Util::TextUtils::ToColor(std::to_string(points), Palette::Markup::Loss)
                      : Util::TextUtils::ToColor("+" + std::to_string(points), Palette::Markup::Gain);
}

void GoalsOverlayPanel::Show() {
    if (pages) pages->ResetPages();
    if (gameDataController && gameDataController->Data && localizationManager) {
        PlayerData& player = *gameDataController->Data->Player;
        // Without a level manager the static table still supplies the level's numbers, so the
        // panel can be filled in both cases.
        LevelInfo level =
            levelManager ? levelManager->GetLevelInfo(player.Level) : LevelManager::GetLevelTable(player.Level);
        ScreenText::SetText(LevelDescriptionLabel, level.Description);
        ScreenText::SetText(NextLevelPointsLabel, localizationManager->GetText("POINTS_TO_NEXT_LEVEL_TITLE",
                                                                               player.Points, level.PointsToNextLevel));
        bool highest = level.IsHighestLevel();
        if (NextLevelPanel) NextLevelPanel->SetActive(!highest);
        if (HighestLevelPanel) HighestLevelPanel->SetActive(highest);
        // The top level has no next target to measure against, so the slider is left alone there.
        // Otherwise it runs from 0 to the target: 30 points of 120 put it a quarter of the way.
        if (!highest && NextLevelPointsSlider && NextLevelPointsSlider->GetSlider()) {
            Engine::Slider& slider = *NextLevelPointsSlider->GetSlider();
            slider.min = 0;
            slider.max = float(level.PointsToNextLevel);
            slider.value = float(player.Points);
        }
        FillRules(level);
        // This is the flag GoalsButton::IsViewed reads, so opening the panel puts out the badge on
        // the hub.
        player.IsLevelProgressViewed = true;
    }
    OverlayCanvas::Show();
}

void GoalsOverlayPanel::FillRules(const LevelInfo& level) {
    // Each text takes its three values in the order correct, slightly wrong, completely wrong. The
    // lambda uses localizationManager unchecked, so FillRules may run only after Show has tested
    // it.
    auto rule = [this](Engine::Node* label, const char* key, int correct, int slightlyWrong, int wrong) {
        ScreenText::SetText(label, localizationManager->GetText(key, FormatPoints(correct), FormatPoints(slightlyWrong),
                                                                FormatPoints(wrong)));
    };
    rule(FoulDescription, "FOUL_DESCRIPTION", level.PointsForCorrectFoulDecision,
         level.PointsForSlightlyWrongFoulDecision, level.PointsForCompletelyWrongFoulDecision);
    rule(PersonalFoulDescription, "PERSONAL_FOUL_DESCRIPTION", level.PointsForCorrectPersonalFoul,
         level.PointsForSlightlyWrongPersonalFoul, level.PointsForCompletelyWrongPersonalFoul);
    rule(TechnicalFoulDescription, "TECHNICAL_FOUL_DESCRIPTION", level.PointsForCorrectTechnicalFoul,
         level.PointsForSlightlyWrongTechnicalFoul, level.PointsForCompletelyWrongTechnicalFoul);
    rule(DisqualifyingFoulDescription, "DISQUALIFYING_FOUL_DESCRIPTION", level.PointsForCorrectDisqualifyingFoul,
         level.PointsForSlightlyWrongDisqualifyingFoul, level.PointsForCompletelyWrongDisqualifyingFoul);
}

} // namespace Core::UI
