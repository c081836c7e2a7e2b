/*
 * Runs the life of one back-court offer, from the pass to a press, an expiry or a stoppage. Show
 * only notes the player and the clock; the button itself appears when the next clock change
 * reaches ProcessTimeChange. The offer ends through Process or Ignore, which both report to
 * Match.Referee, or through IgnoreSilent, which reports nothing. isProcessed is the state they
 * share: true means no offer is open, and it starts that way.
 */
#include "core/simulation/fouls/BackCourtButtonController.h"

#include "core/audio/AudioController.h"
#include "core/simulation/GameEventProcessor.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/GameTime.h"
#include "core/simulation/GameUtil.h"
#include "core/simulation/MissingBindings.h"
#include "core/simulation/fouls/CallOffer.h"
#include "core/simulation/fouls/InjuryProvider.h"
#include "core/simulation/fouls/RefereeDecisionFlow.h"
#include "engine/Button.h"
#include "engine/Node.h"

namespace Core::Simulation {

void BackCourtButtonController::OnSceneStart() {
    LogMissingBindings("BackCourtButtonController", {{"Button", Button != nullptr},
                                                     {"Match.Time", Match.Time != nullptr},
                                                     {"Match.Referee", Match.Referee != nullptr}});
    if (Match.Time) Match.Time->OnTimeChanged.Subscribe([this] { ProcessTimeChange(); });
    // No offer is open yet, so clock changes leave the button hidden until Show is called.
    SetButtonShown(false);
    if (Button) Button->AddButton().AddListener([this] { Process(); });
}

void BackCourtButtonController::OnFrame() {
    if (!IsButtonShown()) return;
    if (Match.Status && Match.Status->GamePaused()) {
        // The offer stays pending; the button comes back at the first clock change after play resumes.
        SetButtonShown(false);
        return;
    }
    if (Match.Processor &&
        (GameUtil::IsFoulEventInQueue(*Match.Processor) || GameUtil::IsShotEventInQueue(*Match.Processor)))
        IgnoreSilent();
}

// A second call restarts the count from the current clock. Without a clock the stored start goes
// unused, since ProcessTimeChange and OfferLeft both return early.
void BackCourtButtonController::Show(Player* sourcePlayer) {
    isProcessed = false;
    player = sourcePlayer;
    targetPeriod = Match.Time ? Match.Time->PeriodNumber : 1;
    startMinute = Match.Time ? Match.Time->Minutes : 0;
    startSecond = Match.Time ? Match.Time->Seconds : 0;
}

void BackCourtButtonController::ProcessTimeChange() {
    if (isProcessed || !Match.Time) return;
    int now = InjuryProvider::TotalSeconds(Match.Time->PeriodNumber, Match.Time->Minutes, Match.Time->Seconds);
    int expiry =
        InjuryProvider::TotalSeconds(targetPeriod, startMinute, startSecond) + CallOffer::ClockSeconds(Match.Time);
    // A 60-second offer opened at 3:20 still shows the button at 4:19 and is ignored at 4:20. A
    // new period ends the offer even if seconds remain.
    if (Match.Time->PeriodNumber != targetPeriod || now >= expiry) {
        Ignore();
        return;
    }
    SetButtonShown(true);
    // Reached again at each clock change while the offer is open. The callback turns false once
    // the button is hidden or the match is finished.
    if (Match.Audio)
        Match.Audio->PlayBackCourt(true,
                                   [this] { return IsButtonShown() && !(Match.Status && Match.Status->GameFinished); });
}

void BackCourtButtonController::Process() {
    if (isProcessed || (Match.Status && Match.Status->GamePaused())) return;
    // Closed before the referee is told, so that a press arriving during that call is turned away
    // by the check above.
    isProcessed = true;
    SetButtonShown(false);
    if (Match.Referee) Match.Referee->ProcessBackCourt(player, false);
}

void BackCourtButtonController::Ignore() {
    isProcessed = true;
    SetButtonShown(false);
    if (Match.Referee) Match.Referee->ProcessBackCourt(player, true);
}

void BackCourtButtonController::IgnoreSilent() {
    isProcessed = true;
    SetButtonShown(false);
}

bool BackCourtButtonController::IsButtonShown() const {
    return Button && Button->IsActiveSelf();
}

float BackCourtButtonController::OfferLeft() const {
    if (isProcessed || !Match.Time) return 0;
    return CallOffer::Left(
        InjuryProvider::TotalSeconds(targetPeriod, startMinute, startSecond),
        InjuryProvider::TotalSeconds(Match.Time->PeriodNumber, Match.Time->Minutes, Match.Time->Seconds),
        CallOffer::ClockSeconds(Match.Time));
}

void BackCourtButtonController::SetButtonShown(bool shown) {
    if (Button) Button->SetActive(shown);
}

} // namespace Core::Simulation
