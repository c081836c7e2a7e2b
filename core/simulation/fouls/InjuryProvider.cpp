/*
 * Draws whether a player gets hurt and later turns the hard injury light. ProvideInjury stores the
 * clock time of the injury and switches frames on; OnFrame then runs the healing until no entry is
 * left. ProvideInjury only returns the kind, so its caller must set it on the player before the
 * next frame, or the entry is dropped as a substitution.
 */
#include "core/simulation/fouls/InjuryProvider.h"

#include "core/simulation/GameEventProcessor.h"
#include "core/simulation/GameTime.h"
#include "core/simulation/GameUtil.h"
#include "core/simulation/fouls/CallOffer.h"
#include "core/simulation/teams/Player.h"
#include "core/util/Percent.h"

namespace Core::Simulation {

namespace {
constexpr int InjuryPercent = 1;
} // namespace

void InjuryProvider::OnFrame() {
    RestoreFromInjury();
    // Nothing to restore until the next injury.
    SetFrameDue(!injuredPlayers.empty());
}

int InjuryProvider::TotalSeconds(int period, int minute, int seconds) {
    // Period 1, minute 3, second 20 gives (0 + 3) * 60 + 20 = 200.
    return ((period - 1) * GameTime::RegularPeriodMinutes + minute) * 60 + seconds;
}

InjuryKind InjuryProvider::ProvideInjury(Player* player) {
    if (!Match.Time || Match.Time->Minutes <= lastCheckedMinute || alreadyGeneratedInjury) return InjuryKind::None;
    // Marked before the tests below, so a minute refused for a pending foul or shot gets no second
    // try.
    lastCheckedMinute = Match.Time->Minutes;
    if (Match.Processor &&
        (GameUtil::IsFoulEventInQueue(*Match.Processor) || GameUtil::IsShotEventInQueue(*Match.Processor)))
        return InjuryKind::None;
    // In a period of N minutes the last one allowed is N - 1; a clock already standing at N is
    // refused.
    int lastMinute = (Match.Time->IsOvertime() ? GameTime::OvertimePeriodMinutes : GameTime::RegularPeriodMinutes) - 1;
    if (Match.Time->Minutes > lastMinute) return InjuryKind::None;
    if (!Percent::TakeChance(InjuryPercent)) return InjuryKind::None;
    injuredPlayers[player] = {Match.Time->Minutes, Match.Time->Seconds, Match.Time->PeriodNumber};
    SetFrameDue(true);
    alreadyGeneratedInjury = true;
    return InjuryKind::Hard;
}

void InjuryProvider::RestoreFromInjury() {
    if (!Match.Time || injuredPlayers.empty()) return;
    int now = TotalSeconds(Match.Time->PeriodNumber, Match.Time->Minutes, Match.Time->Seconds);
    const int offer = CallOffer::ClockSeconds(Match.Time);
    for (auto it = injuredPlayers.begin(); it != injuredPlayers.end();) {
        Player* player = it->first;
        const InjuryInfo& info = it->second;
        if (player->Injury == InjuryKind::None) {
            // Substituted: the new player is healthy.
            it = injuredPlayers.erase(it);
            continue;
        }
        // Hurt at second 200 with an offer of 20, the player turns light at 220 or at the first
        // later frame.
        if (player->Injury == InjuryKind::Hard && now >= TotalSeconds(info.Period, info.Minute, info.Seconds) + offer)
            player->Injury = InjuryKind::Light;
        // A light injury keeps its entry, so frames go on until the player's injury reads None.
        ++it;
    }
}

float InjuryProvider::OfferLeft(Player* player) const {
    auto it = injuredPlayers.find(player);
    if (!Match.Time || it == injuredPlayers.end()) return 0;
    const InjuryInfo& info = it->second;
    // Takes the same start, current time and length as the heal test, so the two follow one clock.
    return CallOffer::Left(TotalSeconds(info.Period, info.Minute, info.Seconds),
                           TotalSeconds(Match.Time->PeriodNumber, Match.Time->Minutes, Match.Time->Seconds),
                           CallOffer::ClockSeconds(Match.Time));
}

} // namespace Core::Simulation
