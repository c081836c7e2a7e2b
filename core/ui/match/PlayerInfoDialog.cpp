/*
 * Shows either a player or a coach in the same set of nodes. On creation it hands each foul list,
 * inactive ones included, a handler that fills the dialog and then opens it. Both Set overloads
 * write the same fields, so each must also undo what the other hid or showed.
 */
#include "core/ui/match/PlayerInfoDialog.h"

#include "core/localization/LocalizationManager.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/fouls/FoulDecisionQueries.h"
#include "core/simulation/teams/Coach.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/ui/ScreenText.h"
#include "core/ui/match/CoachFoulActionList.h"
#include "core/ui/match/PlayerFoulActionList.h"
#include "core/util/Utils.h"
#include "engine/Node.h"
#include "engine/RichText.h"
#include "engine/Runtime.h"

namespace Core::UI {

void PlayerInfoDialog::OnCreate() {
    ConfirmationDialog::OnCreate();
    localizationManager = Find<Localization::LocalizationManager>(true);
    gameStatus = Find<Simulation::GameStatus>(true);
    // The decision panel's lists show who they are about through this dialog.
    for (auto* list : Engine::Runtime::Get().FindAllComponents<PlayerFoulActionList>(true))
        list->InfoDialog = [this](Simulation::Player* player) {
            if (!player || IsDestroyed()) return;
            // The fields are filled before the dialog opens, so it does not appear with the
            // previous person's details.
            Set(*player);
            Show();
        };
    for (auto* list : Engine::Runtime::Get().FindAllComponents<CoachFoulActionList>(true))
        list->InfoDialog = [this](Simulation::Coach* coach) {
            if (!coach || IsDestroyed()) return;
            Set(*coach);
            Show();
        };
}

void PlayerInfoDialog::Set(const Simulation::Player& player) {
    ScreenText::SetText(PlayerName, std::to_string(player.GetNumber()) + ". " + Engine::EscapeMarkup(player.GetName()));
    if (FoulsLabel) {
        // A coach shown earlier has hidden this label, so it has to be switched on again.
        FoulsLabel->SetActive(true);
        // Without a game status the count reads as 0.
        int fouls = gameStatus ? Simulation::GameUtil::GetFoulsCount(&player, *gameStatus) : 0;
        if (localizationManager)
            ScreenText::SetText(FoulsLabel, localizationManager->GetText("PLAYER_FOULS_LABEL", fouls));
    }
    if (SuperStarLabel) SuperStarLabel->SetActive(player.IsSuperStar);
    if (Icon && Icon->GetImage()) Icon->GetImage()->sprite = Util::Utils::LoadSprite(player.AvatarPath);
}

void PlayerInfoDialog::Set(const Simulation::Coach& coach) {
    // A coach without a team gives an empty name, and the label is still set with it.
    std::string team = coach.Team ? coach.Team->GetColoredTeamName() : std::string();
    if (localizationManager) ScreenText::SetText(PlayerName, localizationManager->GetText("COACH_NAME_LABEL", team));
    // The fouls and the star belong to players, so what the last player left there is hidden.
    if (FoulsLabel) FoulsLabel->SetActive(false);
    if (SuperStarLabel) SuperStarLabel->SetActive(false);
    if (Icon && Icon->GetImage()) Icon->GetImage()->sprite = Util::Utils::LoadSprite(coach.AvatarPath);
}

} // namespace Core::UI
