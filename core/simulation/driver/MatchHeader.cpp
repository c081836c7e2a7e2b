/*
 * Writes the facts of a match into the labels and icons of the screen header. One method sets what
 * holds for the whole match, another the running values and is called again and again. The second
 * compares each value with the one last shown and builds a new text only when they differ; the
 * remembered values start at -1, so the first refresh finds a difference. The period and the
 * rating also depend on the language, so a switch of language renews them at the next refresh.
 */
#include "core/simulation/driver/MatchHeader.h"

#include "core/simulation/driver/ScreenElements.h"

#include "core/career/GameDataController.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/UIUtil.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/GameTime.h"
#include "core/simulation/MatchContext.h"
#include "core/simulation/court/SimulationUtil.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/util/Utils.h"
#include "engine/Node.h"
#include "engine/Text.h"

#include <cstdio>

namespace Core::Simulation {

namespace {

void SetLabels(const std::vector<Engine::Node*>& nodes, const std::string& text) {
    for (Engine::Node* node : nodes)
        SetLabel(node, text);
}

// As "%02d" would print it; the clock calls this at every tick, so without a formatter.
std::string TwoDigits(int value) {
    // The digit arithmetic holds only from 0 to 99: 7 becomes "07", while 120 is written in full.
    if (value < 0 || value > 99) return std::to_string(value);
    return {char('0' + value / 10), char('0' + value % 10)};
}

} // namespace

void MatchHeader::OnCreate() {
    localizationManager = Find<Localization::LocalizationManager>(true);
    gameDataController = Find<GameDataController>(true);
}

void MatchHeader::OnSceneStart() {
    // A list counts as bound once it has an entry; a null entry inside it is not reported here.
    LogMissingBindings("MatchHeader", {{"HomeTeamLabels", !HomeTeamLabels.empty()},
                                       {"AwayTeamLabels", !AwayTeamLabels.empty()},
                                       {"ViewersLabels", !ViewersLabels.empty()},
                                       {"GameKindLabels", !GameKindLabels.empty()},
                                       {"ScoreLabels", !ScoreLabels.empty()},
                                       {"TimeLabels", !TimeLabels.empty()},
                                       {"QuarterLabels", !QuarterLabels.empty()},
                                       {"HomeTeamColorIcons", !HomeTeamColorIcons.empty()},
                                       {"AwayTeamColorIcons", !AwayTeamColorIcons.empty()},
                                       {"RateTextLabel", RateTextLabel != nullptr}});
}

// The teams and the game record are read without a check, so they must be in place before this is
// called. A team colour without a code throws from the icon loops, after the labels have been set.
void MatchHeader::UpdateStaticElements(const MatchContext& match) {
    Team* home = match.Teams->HomeTeam;
    Team* away = match.Teams->AwayTeam;
    SetLabels(HomeTeamLabels, home->GetTeamName());
    SetLabels(AwayTeamLabels, away->GetTeamName());
    SetLabels(ViewersLabels,
              GetText("VIEWERS_TEXT_LABEL", {Util::Utils::ToPrettyNumber(match.Teams->GetGameInfo()->Viewers)}));
    // The kind needs the career (its season or cup); a match without one leaves the label empty.
    const GameData* data = gameDataController && gameDataController->Data && !gameDataController->Data->IsDefault()
                               ? gameDataController->Data.get()
                               : nullptr;
    if (data && localizationManager)
        SetLabels(GameKindLabels, match.Teams->GetGameInfo()->GetGameKind(*localizationManager, *data));
    for (Engine::Node* icon : HomeTeamColorIcons)
        SimulationUtil::UpdateTeamColor(home->Color, icon);
    for (Engine::Node* icon : AwayTeamColorIcons)
        SimulationUtil::UpdateTeamColor(away->Color, icon);
}

void MatchHeader::UpdateDynamicElements(const MatchContext& match, float rate) {
    // Unlike the static part, this may be called without a clock or a status; the header then
    // stays as it is.
    if (!match.Time || !match.Status) return;
    // Called at every tick of the clock: the texts are made again only when what they show has changed.
    const GameTime& time = *match.Time;
    const GameStatus& status = *match.Status;
    // One number stands for both parts, so 9:05 becomes 905. Two times stay distinct as long as
    // the seconds are below 100.
    int clock = time.Minutes * 100 + time.Seconds;
    if (clock != shownClock) {
        shownClock = clock;
        SetLabels(TimeLabels, TwoDigits(time.Minutes) + ":" + TwoDigits(time.Seconds));
    }
    // Both numbers share one text, so a change on either side remakes the whole score.
    if (status.HomeTeamGoals != shownHomeGoals || status.AwayTeamGoals != shownAwayGoals) {
        shownHomeGoals = status.HomeTeamGoals;
        shownAwayGoals = status.AwayTeamGoals;
        SetLabels(ScoreLabels, std::to_string(status.HomeTeamGoals) + " - " + std::to_string(status.AwayTeamGoals));
    }
    // Without a localization manager the language counts as -1, and only a changed value renews
    // the texts below.
    int language = localizationManager ? int(localizationManager->CurrentLanguage()) : -1;
    if (shownPeriod.value != time.PeriodNumber || shownPeriod.language != language) {
        // Overtimes are counted from 1 again: period 5, when it is an overtime, is shown with the
        // number 1.
        shownPeriod = {double(time.PeriodNumber), language,
                       time.IsOvertime() ? GetText("OVERTIME_LABEL", {time.PeriodNumber - 4})
                                         : GetText("QUARTER_LABEL", {time.PeriodNumber})};
    }
    // The labels are set on every refresh, but from the stored text; what is saved is the
    // formatting and the lookup.
    SetLabels(QuarterLabels, shownPeriod.text);
    // The comparison is exact, so even a change too small to be seen in the text remakes it.
    if (shownRate.value != double(rate) || shownRate.language != language)
        shownRate = {double(rate), language, RateText(rate)};
    SetLabel(RateTextLabel, shownRate.text);
}

std::string MatchHeader::RateText(float rate) const {
    // Without a RATE_TITLE text the rating is a bare number with one decimal: 6.78 is shown as
    // 6.8.
    if (localizationManager && localizationManager->HasText("RATE_TITLE"))
        return Localization::UIUtil::GetRateText(rate, *localizationManager);
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", rate);
    return text;
}

std::string MatchHeader::GetText(const std::string& key, std::initializer_list<Localization::FormatArg> args) const {
    return TextOrKey(localizationManager, key, args);
}

} // namespace Core::Simulation
