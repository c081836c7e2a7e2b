/*
 * Writes one series into its two labels, team names above the count of wins; the first team's name
 * and wins both come first, so a 3 to 1 lead belongs to the team on the left.
 */
#include "core/ui/hub/PlayoffRoundPair.h"

#include "core/career/PlayoffRoundSeries.h"
#include "core/localization/LocalizationManager.h"
#include "core/ui/ScreenText.h"

namespace Core::UI {

void PlayoffRoundPair::Set(const PlayoffRoundSeries& series, const Localization::LocalizationManager& localization) {
    ScreenText::SetText(Title, ScreenText::TeamName(localization, series.FirstTeam) + " - " +
                                   ScreenText::TeamName(localization, series.SecondTeam));
    ScreenText::SetText(SeriesResult,
                        localization.GetText("SERIES_LABEL", series.FirstTeamWins, series.SecondTeamWins));
}

} // namespace Core::UI
