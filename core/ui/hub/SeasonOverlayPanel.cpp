#include "core/ui/hub/SeasonOverlayPanel.h"

#include "core/career/GameDataController.h"
#include "core/competitions/SeasonTable.h"
#include "core/localization/LocalizationManager.h"
#include "core/ui/PageController.h"
#include "core/ui/ScreenText.h"
#include "core/ui/hub/PlayoffRoundPair.h"
#include "engine/Node.h"

namespace Core::UI {

namespace {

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
            Table->ResetTable();
            Table->FillTable(season, texts);
        }
        bool playoffs = season.IsRegularChampionshipCompleted();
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

void SeasonOverlayPanel::Hide() {
    if (Table) Table->ResetTable();
    OverlayCanvas::Hide();
}

} // namespace Core::UI
