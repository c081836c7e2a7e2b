/*
 * Sets which controls of the preview and pause overlay are visible and opens the line-up panel of
 * either team. The match status and the teams are looked up once at creation, and Show reads them
 * afresh before the overlay appears.
 */
#include "core/ui/match/GameStatusOverlay.h"

#include "core/simulation/GameStatus.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/ui/match/TeamInfoPanel.h"
#include "engine/Node.h"

namespace Core::UI {

void GameStatusOverlay::OnCreate() {
    gameStatus = Find<Simulation::GameStatus>(true);
    teamsController = Find<Simulation::TeamsController>(true);
}

void GameStatusOverlay::Show() {
    UpdateButtonsVisibility();
    if (SuperStarsLabel && teamsController && teamsController->HomeTeam && teamsController->AwayTeam)
        SuperStarsLabel->SetActive(teamsController->HomeTeam->HasSuperStars() ||
                                   teamsController->AwayTeam->HasSuperStars());
    OverlayCanvas::Show();
}

void GameStatusOverlay::UpdateButtonsVisibility() {
    if (!gameStatus) return;
    // The two conditions exclude each other: before the start only Start shows, during play only
    // Continue, and a match that was started and has finished shows neither.
    if (StartGameButton) StartGameButton->SetActive(!gameStatus->GameStarted);
    if (ContinueGameButton) ContinueGameButton->SetActive(gameStatus->GameStarted && !gameStatus->GameFinished);
}

void GameStatusOverlay::ShowTeamInfo(bool homeTeam) {
    if (!TeamInfoPanel || !teamsController) return;
    Simulation::Team* team = homeTeam ? teamsController->HomeTeam : teamsController->AwayTeam;
    if (!team) return;
    TeamInfoPanel->Set(*team);
    TeamInfoPanel->Show();
}

} // namespace Core::UI
