/*
 * Runs the offer to stop play for a hard-injured player. Clock changes look for the player and
 * show the button, frames withdraw it when something else interrupts play, and a press hands the
 * player to the referee. Each way out goes through Finish, which sets isProcessed; nothing here
 * clears it again, so later clock changes do nothing.
 */
#include "core/simulation/fouls/InjuryButtonController.h"

#include "core/audio/AudioController.h"
#include "core/simulation/GameEventProcessor.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/GameTime.h"
#include "core/simulation/GameUtil.h"
#include "core/simulation/MissingBindings.h"
#include "core/simulation/fouls/FoulDecisionQueries.h"
#include "core/simulation/fouls/InjuryProvider.h"
#include "core/simulation/fouls/RefereeDecisionFlow.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "engine/Button.h"
#include "engine/Node.h"

namespace Core::Simulation {

void InjuryButtonController::OnSceneStart() {
    LogMissingBindings("InjuryButtonController", {{"Button", Button != nullptr},
                                                  {"Match.Time", Match.Time != nullptr},
                                                  {"Match.Teams", Match.Teams != nullptr},
                                                  {"Match.Referee", Match.Referee != nullptr}});
    if (Match.Time) Match.Time->OnTimeChanged.Subscribe([this] { ProcessTimeChange(); });
    if (Button) {
        Button->SetActive(false);
        Button->AddButton().AddListener([this] { ProcessInjury(); });
    }
}

Player* InjuryButtonController::FindHardInjured() const {
    if (!Match.Teams) return nullptr;
    // The home team is searched first, so its player wins if both teams have a hard injury.
    for (Team* team : {Match.Teams->HomeTeam, Match.Teams->AwayTeam}) {
        if (!team) continue;
        for (Player* player : team->Players)
            if (player->Injury == InjuryKind::Hard) return player;
    }
    return nullptr;
}

void InjuryButtonController::ProcessTimeChange() {
    if (isProcessed || !Match.Time) return;
    playerWithInjury = FindHardInjured();
    // Latched at the first sighting and not moved afterwards: an injury first seen in period 2
    // keeps 2, so the first clock change in period 3 ignores it.
    if (playerWithInjury && targetPeriod == -1) targetPeriod = Match.Time->PeriodNumber;
    if (playerWithInjury && Match.Time->PeriodNumber != targetPeriod) {
        IgnoreInjury();
        return;
    }
    if (!playerWithInjury) return;
    if (Button) Button->SetActive(true);
    // The condition reads the button and the match status when it is called, not now, so it turns
    // false once Finish hides the button.
    if (Match.Audio)
        Match.Audio->PlayInjury(true,
                                [this] { return IsButtonShown() && !(Match.Status && Match.Status->GameFinished); });
}

void InjuryButtonController::OnFrame() {
    if (!IsButtonShown()) return;
    // Tested before the injury itself, because this exit tells the referee nothing while the one
    // below records an ignored injury.
    if ((Match.Status && Match.Status->GamePaused()) ||
        (Match.Processor &&
         (GameUtil::IsFoulEventInQueue(*Match.Processor) || GameUtil::IsShotEventInQueue(*Match.Processor)))) {
        IgnoreInjurySilent();
        return;
    }
    if (playerWithInjury && Match.Teams && !GameUtil::IsInjuryEventInQueue(*Match.Teams)) IgnoreInjury();
}

void InjuryButtonController::ProcessInjury() {
    if (isProcessed || !playerWithInjury || (Match.Status && Match.Status->GamePaused())) return;
    // Finish clears playerWithInjury, so the pointer is copied first. Closing the offer before
    // calling the referee also means that a clock change raised by that call finds it already
    // processed.
    Player* player = playerWithInjury;
    Finish();
    if (Match.Referee) Match.Referee->ProcessInjury(player, false);
}

void InjuryButtonController::IgnoreInjury() {
    Player* player = playerWithInjury;
    Finish();
    // Without a player the offer still closes, but nothing is reported. The true marks the injury
    // as ignored, where a press passes false.
    if (Match.Referee && player) Match.Referee->ProcessInjury(player, true);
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
    return Match.Injuries && playerWithInjury ? Match.Injuries->OfferLeft(playerWithInjury) : 0;
}

bool InjuryButtonController::IsButtonShown() const {
    return Button && Button->IsActiveSelf();
}

} // namespace Core::Simulation
