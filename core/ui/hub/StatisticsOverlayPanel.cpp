/*
 * Writes the career's figures into the statistics page, colouring ratings and percentages by
 * markup. Everything is filled at scene start from the data found then, and Show merely resets the
 * pages, so later changes to the career do not reach the labels while the scene lasts. Figures
 * that depend on games played give way to a "not available" text until there is a game, while
 * status, subscribers and money are always filled in.
 */
#include "core/ui/hub/StatisticsOverlayPanel.h"

#include "core/career/GameDataController.h"
#include "core/competitions/PlayerUtils.h"
#include "core/localization/LocalizationManager.h"
#include "core/ui/PageController.h"
#include "core/ui/Palette.h"
#include "core/ui/ScreenText.h"
#include "core/util/Utils.h"
#include "engine/Node.h"

#include <stdexcept>

namespace Core::UI {

using Util::Utils;

void StatisticsOverlayPanel::OnCreate() {
    gameDataController = Find<GameDataController>(true);
    localizationManager = Find<Localization::LocalizationManager>(true);
    pages = GetNode()->GetComponentInChildren<PageController>(true);
}

std::string StatisticsOverlayPanel::FormatRating(float rating) {
    // The limits belong to the better colour: 4 is green, 3 is yellow and 2.9 is red. The
    // unrounded rating decides, so 3.96 is yellow whatever its single printed decimal becomes.
    const char* color = rating >= 4  ? Palette::Markup::Green
                        : rating < 3 ? Palette::Markup::Red
                                     : Palette::Markup::Yellow;
    return Utils::ToColor(Localization::FormatValue(rating, "0.0"), color);
}

std::string StatisticsOverlayPanel::GetJudgeKindKey(RefereeJudgeKind kind) {
    // There is no default case, so a compiler that checks switches over enumerations can point out
    // a kind added without a key.
    switch (kind) {
    case RefereeJudgeKind::Calm:
        return "JUDGE_KIND_CALM_TITLE";
    case RefereeJudgeKind::Firm:
        return "JUDGE_KIND_FIRM_TITLE";
    case RefereeJudgeKind::Harsh:
        return "JUDGE_KIND_HARSH_TITLE";
    }
    // Reached only by a value that matches no named kind, such as a number cast to the
    // enumeration.
    throw std::out_of_range("kind");
}

std::string StatisticsOverlayPanel::GetStatusKey(RefereeStatus status) {
    switch (status) {
    case RefereeStatus::NoName:
        return "NONAME_STATUS_TITLE";
    case RefereeStatus::Novice:
        return "NOVICE_STATUS_TITLE";
    case RefereeStatus::Experienced:
        return "EXPERIENCED_STATUS_TITLE";
    case RefereeStatus::Professional:
        return "PRO_STATUS_TITLE";
    case RefereeStatus::Legend:
        return "LEGEND_STATUS_TITLE";
    }
    // As with the judge kind, a value outside the named statuses ends here instead of yielding a
    // wrong key.
    throw std::out_of_range("status");
}

void StatisticsOverlayPanel::OnSceneStart() {
    // Without career data or texts the labels stay as the scene laid them out.
    if (!gameDataController || !gameDataController->Data || !localizationManager) return;
    const GameData& data = *gameDataController->Data;
    const StatisticsData& statistics = *data.Statistics;
    const PlayerData& player = *data.Player;
    const auto& texts = *localizationManager;
    for (Engine::Node* icon : PlayerIcons)
        if (icon && icon->GetImage()) icon->GetImage()->sprite = PlayerUtils::LoadPlayerIcon(player.TypeIndex);
    for (Engine::Node* label : PlayerNameLabels)
        ScreenText::SetText(label, player.Name.value_or("")); // plain labels: shown as typed

    std::string notAvailable = texts.GetText("N_A_TITLE");
    // Decides for the average, both percentages and the judge kind whether there is anything to
    // show.
    bool played = statistics.TotalGames > 0;
    // Takes a value already in percent and does not scale it: 87.5 gets one decimal and a % sign,
    // not 0.875.
    auto percent = [](float value, const char* color) {
        return Utils::ToColor(Localization::FormatValue(value, "0.0") + "%", color);
    };
    // Empty in two cases, no games or no rate to be had from the statistics, and both end in the
    // "not available" text.
    std::optional<float> average = played ? statistics.GetAverageRate() : std::nullopt;
    ScreenText::SetText(TotalGamesLabel, texts.GetText("TOTAL_GAMES_TITLE", statistics.TotalGames));
    ScreenText::SetText(AverageRatingLabel,
                        texts.GetText("AVG_RATING_TITLE", average ? FormatRating(*average) : notAvailable));
    ScreenText::SetText(CorrectDecisionsLabel,
                        texts.GetText("CORRECT_DECISIONS_TITLE",
                                      played ? percent(statistics.GetCorrectDecisionsPercent(), Palette::Markup::Green)
                                             : notAvailable));
    ScreenText::SetText(
        WrongDecisionsLabel,
        texts.GetText("WRONG_DECISIONS_TITLE",
                      played ? percent(statistics.GetWrongDecisionsPercent(), Palette::Markup::Red) : notAvailable));
    ScreenText::SetText(
        JudgeKindLabel,
        texts.GetText("JUDGE_KIND_TITLE", played ? texts.GetText(GetJudgeKindKey(player.JudgeKind)) : notAvailable));
    // Not tied to games played: a referee has a status from the start.
    ScreenText::SetText(RefereeStatusLabel,
                        texts.GetText("REF_STATUS_TITLE", texts.GetText(GetStatusKey(player.Status))));
    ScreenText::SetText(SubscribersLabel,
                        texts.GetText("SUBSCRIBERS_TITLE", Utils::ToPrettyNumber(statistics.SocialNetworkSubscribers)));
    ScreenText::SetText(MoneyLabel, texts.GetText("MONEY_TITLE", Utils::ToPrettyNumber(statistics.Money)));
}

void StatisticsOverlayPanel::Show() {
    if (pages) pages->ResetPages();
    OverlayCanvas::Show();
}

} // namespace Core::UI
