/*
 * Shows the league season and rebuilds its contents from the career record on each opening. Show
 * writes the year and match day, refills the table, marks the teams of the next game, and then
 * sets the playoff pairs for each round. Hide empties the table again. Without season data the
 * overlay still opens, but its contents are left untouched.
 */
#include "core/ui/hub/SeasonOverlayPanel.h"

#include "core/career/GameDataController.h"
#include "core/competitions/SeasonTable.h"
#include "core/competitions/SeasonTableCell.h"
#include "core/localization/LocalizationManager.h"
#include "core/ui/PageController.h"
#include "core/ui/Palette.h"
#include "core/ui/ScreenText.h"
#include "core/ui/hub/PlayoffRoundPair.h"
#include "engine/Node.h"

namespace Core::UI {

namespace {

// Matches each pair on screen with the series at the same index. With four pairs and two series,
// the first two are filled and the last two hidden. An absent round hides them all, and series
// beyond the last pair are not shown.
void FillPairs(const std::vector<PlayoffRoundPair*>& pairs, const std::optional<SeasonData::SeriesList>& series,
               const Localization::LocalizationManager& localization) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        bool exists = series && i < series->size() && (*series)[i];
        if (pairs[i]) pairs[i]->GetNode()->SetActive(exists);
        if (exists && pairs[i]) pairs[i]->Set(*(*series)[i], localization);
    }
}

} // namespace

void SeasonOverlayPanel::OnCreate() {
    gameDataController = Find<GameDataController>(true);
    localizationManager = Find<Localization::LocalizationManager>(true);
    pages = GetNode()->GetComponentInChildren<PageController>(true);
}

void SeasonOverlayPanel::Show() {
    if (gameDataController && gameDataController->Data && gameDataController->Data->Season && localizationManager) {
        const SeasonData& season = *gameDataController->Data->Season;
        const auto& texts = *localizationManager;
        ScreenText::SetText(Year, texts.GetText("SEASON_YEAR_TITLE", season.Year));
        ScreenText::SetText(MatchDay, texts.GetText("SEASON_MATCHDAY_TITLE", season.MatchDay, season.TotalMatchDays()));
        if (Table) {
            // Cleared before filling, so rows from an earlier opening don't mix with the new ones.
            Table->ResetTable();
            Table->FillTable(season, texts);
            // Needs the filled table, as it finds the teams by the text in the cells.
            HighlightNextGame();
        }
        bool playoffs = season.IsRegularChampionshipCompleted();
        // Passing nullopt before the regular season is complete hides the round's pairs, even if
        // the record already holds series.
        FillPairs(QuoterFinalPairs, playoffs ? season.QuoterFinalSeries : std::nullopt, texts);
        FillPairs(SemiFinalPairs, playoffs ? season.SemiFinalSeries : std::nullopt, texts);
        if (FinalPair) {
            bool final = playoffs && season.FinalSeries;
            FinalPair->GetNode()->SetActive(final);
            if (final) FinalPair->Set(*season.FinalSeries, texts);
        }
        if (NoPlayoffsTitle) NoPlayoffsTitle->SetActive(!playoffs || !season.QuoterFinalSeries);
    }
    if (pages) pages->ResetPages();
    OverlayCanvas::Show();
}

// Call only after Show has checked the career data and the table, since both are used here without
// a test.
void SeasonOverlayPanel::HighlightNextGame() {
    // The two teams of the coming game stand out in the table: the team is the middle cell of each row.
    const auto& next = gameDataController->Data->Player->NextGameInfo;
    if (!next || !localizationManager) return;
    std::string home = ScreenText::TeamName(*localizationManager, next->HomeTeam);
    std::string away = ScreenText::TeamName(*localizationManager, next->AwayTeam);
    const auto& cells = Table->Cells();
    // Rows are three cells wide, so the team cells are at 1, 4, 7 and so on.
    for (std::size_t i = 1; i < cells.size(); i += 3) {
        Engine::Text* text = cells[i] && cells[i]->GetNode() ? cells[i]->GetNode()->GetText() : nullptr;
        if (!text) continue;
        // The comparison is on displayed text, so the cells must hold the same localized names
        // that TeamName returns.
        bool playing = text->GetText() == home || text->GetText() == away;
        // Both styles are set for the other teams too, which removes a highlight left from an
        // earlier game.
        text->bold = playing;
        text->color = playing ? Palette::OrangeLight : Palette::Text;
    }
}

void SeasonOverlayPanel::Hide() {
    if (Table) Table->ResetTable();
    OverlayCanvas::Hide();
}

} // namespace Core::UI
