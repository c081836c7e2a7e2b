/*
 * Fills the hub when the scene starts and keeps its changing parts up to date afterwards.
 * OnSceneStart writes the labels and pictures from the career record, then reports level changes,
 * achievements and a failed save. OnFrame follows money and subscribers by comparing them with the
 * values last shown, and counts down the two timers that hide the level card and the notice.
 * Achievements and save results share one notice, so the later message replaces the earlier one.
 */
#include "core/ui/hub/HomeGameController.h"

#include "core/career/CareerEvents.h"
#include "core/career/GameData.h"
#include "core/career/GameDataController.h"
#include "core/competitions/PlayerUtils.h"
#include "core/localization/LocalizationManager.h"
#include "core/progress/LevelManager.h"
#include "core/ui/ConfirmationDialog.h"
#include "core/ui/Palette.h"
#include "core/ui/ScreenText.h"
#include "core/ui/TextComponent.h"
#include "core/util/Utils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"

#include <stdexcept>

namespace Core::UI {

using ScreenText::SetText;

void HomeGameController::OnCreate() {
    gameDataController = Find<GameDataController>(true);
    localizationManager = Find<Localization::LocalizationManager>(true);
}

void HomeGameController::OnSceneStart() {
    if (!gameDataController || !gameDataController->Data || !localizationManager) return;
    GameData& data = *gameDataController->Data;
    PlayerData& player = *data.Player;
    if (data.IsGameFinished() && !player.GameEndViewed) {
        // Marked before the dialog opens, so a later visit to the hub with the same record doesn't
        // show it again.
        player.GameEndViewed = true;
        if (GameEndDialog) GameEndDialog->Show();
    }
    // A plain label: the name shows exactly as it was typed.
    SetText(PlayerNameLabel, player.Name.value_or(""));

    // A record that gets this far must carry a next game: the teams, kind, viewers and shirts
    // below are all read from it.
    const GameInfo& next = *player.NextGameInfo;
    SetText(NextGameTeamsLabel, ScreenText::TeamName(*localizationManager, next.HomeTeam) + " - " +
                                    ScreenText::TeamName(*localizationManager, next.AwayTeam));
    SetText(NextGameKindLabel, next.GetGameKind(*localizationManager, data));
    if (RegionIcon) {
        // A cup match hides the region's flag. The sprite is still looked up while hidden, so the
        // region must be one that GetRegionIcon knows, or the exception leaves the rest of the hub
        // unfilled.
        RegionIcon->SetActive(next.Type != GameType::WorldCup);
        if (RegionIcon->GetImage())
            RegionIcon->GetImage()->sprite = Util::Utils::LoadSprite(GetRegionIcon(player.Region));
    }

    if (next.Type == GameType::WorldCup) {
        if (SeasonButtonIcon && SeasonButtonIcon->GetImage())
            SeasonButtonIcon->GetImage()->sprite = Util::Utils::LoadSprite("Sprites/Icons/Hub/Cup");
        // Changes the label's text key rather than its text, so the wording still comes from
        // localization.
        if (SeasonButtonLabel)
            if (auto* label = SeasonButtonLabel->GetComponent<TextComponent>()) label->Key = "CUP_BUTTON";
    }
    if (PlayerIcon && PlayerIcon->GetImage())
        PlayerIcon->GetImage()->sprite = PlayerUtils::LoadPlayerIcon(player.TypeIndex);
    if (LevelLabel) {
        LevelInfo level = LevelManager::GetLevelTable(player.Level);
        // At the top level there is no next target, so that text gets the level number alone
        // instead of the level, points and target.
        SetText(LevelLabel, level.IsHighestLevel()
                                ? localizationManager->GetText("HUB_LEVEL_TOP_LABEL", player.Level)
                                : localizationManager->GetText("HUB_LEVEL_LABEL", player.Level, player.Points,
                                                               level.PointsToNextLevel));
    }
    // Remember what the top bar shows, so that OnFrame rewrites a label only when its number has
    // moved.
    shownMoney = data.Statistics->Money;
    shownSubscribers = data.Statistics->SocialNetworkSubscribers;
    SetText(MoneyLabel, Util::Utils::ToPrettyNumber(shownMoney));
    SetText(SubscribersLabel, Util::Utils::ToPrettyNumber(shownSubscribers));
    SetText(ViewersLabel, localizationManager->GetText("HUB_VIEWERS_LABEL", Util::Utils::ToPrettyNumber(next.Viewers)));
    if (HomeShirt && HomeShirt->GetImage()) HomeShirt->GetImage()->color = ScreenText::TeamTint(next.HomeTeamColor);
    if (AwayShirt && AwayShirt->GetImage()) AwayShirt->GetImage()->color = ScreenText::TeamTint(next.AwayTeamColor);
    // Runs before the save check below because both may use the same notice: a failed save then
    // overwrites an achievement toast and stays readable.
    TellCareerEvents(data);
    // The end-of-match saves happen out of sight: if the last one failed, say so here, where the save control is.
    if (gameDataController->LastSaveFailed()) ShowNotice("SAVE_FAILED_NOTICE", true);
}

// Relies on OnSceneStart having checked localizationManager, which is dereferenced here without
// another test. The level card and the achievement toast are independent and can appear together.
void HomeGameController::TellCareerEvents(const GameData& data) {
    auto* events = Find<CareerEvents>(true);
    if (!events) return;
    const auto& texts = *localizationManager;
    if (auto change = events->TakeLevelChange(); change && LevelChangeNotice) {
        // Any reason other than a promotion is told as a drop.
        const bool up = change->Reason == CareerEvents::LevelChangeReason::Promotion;
        // A LevelManager is built just for this lookup, so the card doesn't depend on finding one
        // in the scene. The level asked for is the new one, so the description below it is the new
        // goal.
        const LevelInfo level = LevelManager(gameDataController, localizationManager).GetLevelInfo(change->To);
        SetText(LevelChangeTitle, texts.GetText(up ? "LEVEL_UP_DIALOG_TITLE" : "LEVEL_DOWN_DIALOG_TITLE"));
        SetText(LevelChangeText, texts.GetText(up ? "LEVEL_UP_DIALOG_TEXT" : "LEVEL_DOWN_DIALOG_TEXT", change->To) +
                                     "\n\n" + level.Description);
        LevelChangeNotice->SetActive(true);
        if (auto* animator = LevelChangeNotice->GetAnimator()) animator->SetTrigger("Activate");
        levelChangeLeft = LevelChangeSeconds;
    }
    // The match's achievements, named in one toast.
    std::string titles;
    // Each name becomes part of a text key, and the titles are joined with commas: names A and B
    // look up ACHIEVEMENT_A_TITLE and ACHIEVEMENT_B_TITLE. No names leave the string empty, and no
    // toast appears.
    for (const std::string& name : events->TakeUnlocked())
        titles += (titles.empty() ? "" : ", ") + texts.GetText("ACHIEVEMENT_" + name + "_TITLE");
    if (!titles.empty() && data.Achievements)
        ShowNoticeText(texts.GetText("ACHIEVEMENT_UNLOCKED_NOTICE", titles), false);
}

void HomeGameController::OnFrame() {
    // Money and subscribers change in the panels (a purchase, an accepted offer): the top bar follows.
    if (gameDataController && gameDataController->Data && gameDataController->Data->Statistics) {
        const StatisticsData& statistics = *gameDataController->Data->Statistics;
        if (statistics.Money != shownMoney) {
            shownMoney = statistics.Money;
            SetText(MoneyLabel, Util::Utils::ToPrettyNumber(shownMoney));
        }
        if (statistics.SocialNetworkSubscribers != shownSubscribers) {
            shownSubscribers = statistics.SocialNetworkSubscribers;
            SetText(SubscribersLabel, Util::Utils::ToPrettyNumber(shownSubscribers));
        }
    }
    // Handled before the early return below, so the card's timer keeps running when no notice is
    // up.
    if (levelChangeLeft > 0) {
        levelChangeLeft -= Engine::Time::DeltaTime();
        if (levelChangeLeft <= 0 && LevelChangeNotice) LevelChangeNotice->SetActive(false);
    }
    // Once the time has run out, later frames stop here, so the notice is hidden once and not on
    // each frame.
    if (noticeLeft <= 0) return;
    noticeLeft -= Engine::Time::DeltaTime();
    if (noticeLeft <= 0 && SaveNotice) SaveNotice->SetActive(false);
}

bool HomeGameController::SaveGame() {
    // A missing controller counts as a failed save, so the player gets the failure notice rather
    // than silence.
    bool saved = gameDataController && gameDataController->Save();
    ShowNotice(saved ? "SAVE_DONE_NOTICE" : "SAVE_FAILED_NOTICE", !saved);
    return saved;
}

// Looks up the text for a key; ShowNoticeText is for text that is already composed, such as the
// achievement list.
void HomeGameController::ShowNotice(const std::string& key, bool failed) {
    if (localizationManager) ShowNoticeText(localizationManager->GetText(key), failed);
}

void HomeGameController::ShowNoticeText(const std::string& text, bool failed) {
    if (!SaveNotice) return;
    SetText(SaveNoticeText, text);
    if (auto* image = SaveNotice->GetImage()) image->color = failed ? Palette::Bad : Palette::Good;
    SaveNotice->SetActive(true);
    if (auto* animator = SaveNotice->GetAnimator()) animator->SetTrigger("Activate");
    // Starts the full time again. A second message after 2 seconds replaces the first and stays
    // for another 2.5 seconds, not for the half second that was left.
    noticeLeft = NoticeSeconds;
}

// America is the one region with a flag here; a new region needs its own case before the hub can
// show it.
std::string HomeGameController::GetRegionIcon(Core::Region region) {
    switch (region) {
    case Core::Region::America:
        return AmericaFlag;
    }
    throw std::out_of_range("region");
}

} // namespace Core::UI
