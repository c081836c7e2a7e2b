/*
 * Lays out the national-teams cup from the career data: two groups, the knock-out games and a
 * label for when there are none. The filling happens in Show, so each opening picks up results and
 * games added since the last. Knock-out places are fixed in the layout, and those without a game
 * are hidden.
 */
#include "core/ui/hub/WorldCupOverlayPanel.h"

#include "core/career/GameDataController.h"
#include "core/localization/LocalizationManager.h"
#include "core/ui/PageController.h"
#include "core/ui/ScreenText.h"
#include "core/ui/hub/WorldCupObjects.h"
#include "engine/Node.h"

namespace Core::UI {

namespace {

void FillGame(WorldCupPlayoffPairObject* pair, const std::shared_ptr<WorldCupPlayoffRound>& game,
              const Localization::LocalizationManager& localization) {
    if (!pair) return;
    // Switched both ways, so a place hidden earlier reappears once its game exists.
    pair->GetNode()->SetActive(game != nullptr);
    if (game) pair->Fill(*game, localization);
}

} // namespace

void WorldCupOverlayPanel::OnCreate() {
    gameDataController = Find<GameDataController>(true);
    localizationManager = Find<Localization::LocalizationManager>(true);
    pages = GetNode()->GetComponentInChildren<PageController>(true);
}

void WorldCupOverlayPanel::Show() {
    if (gameDataController && gameDataController->Data && gameDataController->Data->WorldCup && localizationManager) {
        const WorldCupData& cup = *gameDataController->Data->WorldCup;
        const auto& texts = *localizationManager;
        ScreenText::SetText(Title, texts.GetText("NATIONAL_TEAMS_CUP_LABEL", cup.Year));
        if (GroupA && cup.GroupA) GroupA->Fill(*cup.GroupA, "A", texts);
        if (GroupB && cup.GroupB) GroupB->Fill(*cup.GroupB, "B", texts);
        // Goes by the places in the layout: with two places and one game in the round, the second
        // place gets null and is hidden.
        for (std::size_t i = 0; i < SemiFinal.size(); ++i)
            FillGame(SemiFinal[i],
                     cup.SemiFinalRound && i < cup.SemiFinalRound->size() ? (*cup.SemiFinalRound)[i] : nullptr, texts);
        FillGame(Bronze, cup.BronzeMedalGame, texts);
        FillGame(Final, cup.FinalGame, texts);
        // A semi-final round that exists but is empty does not count as a game, so the label still
        // shows.
        bool anyGame = (cup.SemiFinalRound && !cup.SemiFinalRound->empty()) || cup.BronzeMedalGame || cup.FinalGame;
        if (NoGamesLabel) NoGamesLabel->SetActive(!anyGame);
    }
    // Done even without a cup, when the panel opens with its former contents.
    if (pages) pages->ResetPages();
    OverlayCanvas::Show();
}

} // namespace Core::UI
