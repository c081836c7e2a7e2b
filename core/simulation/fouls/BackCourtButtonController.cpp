#include "core/simulation/fouls/BackCourtButtonController.h"

#include "core/audio/AudioController.h"
#include "core/simulation/GameEventProcessor.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/GameTime.h"
#include "core/simulation/GameUtil.h"
#include "core/simulation/fouls/CallOffer.h"
#include "core/simulation/fouls/InjuryProvider.h"
#include "core/simulation/fouls/RefereeDecisionFlow.h"
#include "engine/Button.h"
#include "engine/Node.h"

namespace Core::Simulation {

void BackCourtButtonController::OnCreate() {
    gameTime = Find<GameTime>(true);
    gameStatus = Find<GameStatus>(true);
    simulationController = Find<RefereeDecisionFlow>(true);
    eventProcessor = Find<GameEventProcessor>(true);
    audioController = Find<Audio::AudioController>(true);
}

void BackCourtButtonController::OnSceneStart() {
    if (gameTime) gameTime->OnTimeChanged.Subscribe([this] { ProcessTimeChange(); });
    SetButtonShown(false);
    if (Button) Button->AddButton().AddListener([this] { Process(); });
}

void BackCourtButtonController::OnFrame() {
    if (!IsButtonShown()) return;
    if (gameStatus && gameStatus->GamePaused()) {
        // The offer stays pending; the button comes back at the first clock change after play resumes.
        SetButtonShown(false);
        return;
    }
    if (eventProcessor &&
        (GameUtil::IsFoulEventInQueue(*eventProcessor) || GameUtil::IsShotEventInQueue(*eventProcessor)))
        IgnoreSilent();
}

void BackCourtButtonController::Show(Player* sourcePlayer) {
    isProcessed = false;
    player = sourcePlayer;
    targetPeriod = gameTime ? gameTime->PeriodNumber : 1;
    startMinute = gameTime ? gameTime->Minutes : 0;
    startSecond = gameTime ? gameTime->Seconds : 0;
}

void BackCourtButtonController::ProcessTimeChange() {
    if (isProcessed || !gameTime) return;
    int now = InjuryProvider::TotalSeconds(gameTime->PeriodNumber, gameTime->Minutes, gameTime->Seconds);
    int expiry =
        InjuryProvider::TotalSeconds(targetPeriod, startMinute, startSecond) + CallOffer::ClockSeconds(gameTime);
    if (gameTime->PeriodNumber != targetPeriod || now >= expiry) {
        Ignore();
        return;
    }
    SetButtonShown(true);
    if (audioController)
        audioController->PlayBackCourt(true,
                                       [this] { return IsButtonShown() && !(gameStatus && gameStatus->GameFinished); });
}

void BackCourtButtonController::Process() {
    if (isProcessed || (gameStatus && gameStatus->GamePaused())) return;
    isProcessed = true;
    SetButtonShown(false);
    if (simulationController) simulationController->ProcessBackCourt(player, false);
}

void BackCourtButtonController::Ignore() {
    isProcessed = true;
    SetButtonShown(false);
    if (simulationController) simulationController->ProcessBackCourt(player, true);
}

void BackCourtButtonController::IgnoreSilent() {
    isProcessed = true;
    SetButtonShown(false);
}

bool BackCourtButtonController::IsButtonShown() const {
    return Button && Button->IsActiveSelf();
}

float BackCourtButtonController::OfferLeft() const {
    if (isProcessed || !gameTime) return 0;
    return CallOffer::Left(InjuryProvider::TotalSeconds(targetPeriod, startMinute, startSecond),
                           InjuryProvider::TotalSeconds(gameTime->PeriodNumber, gameTime->Minutes, gameTime->Seconds),
                           CallOffer::ClockSeconds(gameTime));
}

void BackCourtButtonController::SetButtonShown(bool shown) {
    if (Button) Button->SetActive(shown);
}

} // namespace Core::Simulation
