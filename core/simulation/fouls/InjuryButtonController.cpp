#include "core/simulation/fouls/InjuryButtonController.h"

#include "core/audio/AudioController.h"
#include "core/simulation/GameEventProcessor.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/GameTime.h"
#include "core/simulation/GameUtil.h"
#include "core/simulation/fouls/FoulDecisionQueries.h"
#include "core/simulation/fouls/InjuryProvider.h"
#include "core/simulation/fouls/RefereeDecisionFlow.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "engine/Button.h"
#include "engine/Node.h"

namespace Core::Simulation {

void InjuryButtonController::OnCreate() {
    gameTime = Find<GameTime>(true);
    gameStatus = Find<GameStatus>(true);
    simulationController = Find<RefereeDecisionFlow>(true);
    eventProcessor = Find<GameEventProcessor>(true);
    teamsController = Find<TeamsController>(true);
    injuryProvider = Find<InjuryProvider>(true);
    audioController = Find<Audio::AudioController>(true);
}

void InjuryButtonController::OnSceneStart() {
    if (gameTime) gameTime->OnTimeChanged.Subscribe([this] { ProcessTimeChange(); });
    if (Button) {
        Button->SetActive(false);
        Button->AddButton().AddListener([this] { ProcessInjury(); });
    }
}

Player* InjuryButtonController::FindHardInjured() const {
    if (!teamsController) return nullptr;
    for (Team* team : {teamsController->HomeTeam, teamsController->AwayTeam}) {
        if (!team) continue;
        for (Player* player : team->Players)
            if (player->Injury == InjuryKind::Hard) return player;
    }
    return nullptr;
}

void InjuryButtonController::ProcessTimeChange() {
    if (isProcessed || !gameTime) return;
    playerWithInjury = FindHardInjured();
    if (playerWithInjury && targetPeriod == -1) targetPeriod = gameTime->PeriodNumber;
    if (playerWithInjury && gameTime->PeriodNumber != targetPeriod) {
        IgnoreInjury();
        return;
    }
    if (!playerWithInjury) return;
    if (Button) Button->SetActive(true);
    if (audioController)
        audioController->PlayInjury(true,
                                    [this] { return IsButtonShown() && !(gameStatus && gameStatus->GameFinished); });
}

void InjuryButtonController::OnFrame() {
    if (!IsButtonShown()) return;
    if ((gameStatus && gameStatus->GamePaused()) ||
        (eventProcessor &&
         (GameUtil::IsFoulEventInQueue(*eventProcessor) || GameUtil::IsShotEventInQueue(*eventProcessor)))) {
        IgnoreInjurySilent();
        return;
    }
    if (playerWithInjury && teamsController && !GameUtil::IsInjuryEventInQueue(*teamsController)) IgnoreInjury();
}

void InjuryButtonController::ProcessInjury() {
    if (isProcessed || !playerWithInjury || (gameStatus && gameStatus->GamePaused())) return;
    Player* player = playerWithInjury;
    Finish();
    if (simulationController) simulationController->ProcessInjury(player, false);
}

void InjuryButtonController::IgnoreInjury() {
    Player* player = playerWithInjury;
    Finish();
    if (simulationController && player) simulationController->ProcessInjury(player, true);
}

void InjuryButtonController::IgnoreInjurySilent() {
    Finish();
}

void InjuryButtonController::Finish() {
    isProcessed = true;
    if (Button) Button->SetActive(false);
    playerWithInjury = nullptr;
}

float InjuryButtonController::OfferLeft() const {
    return injuryProvider && playerWithInjury ? injuryProvider->OfferLeft(playerWithInjury) : 0;
}

bool InjuryButtonController::IsButtonShown() const {
    return Button && Button->IsActiveSelf();
}

} // namespace Core::Simulation
