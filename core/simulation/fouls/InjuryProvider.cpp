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

void InjuryProvider::OnCreate() {
    gameTime = Find<GameTime>(true);
    gameEventProcessor = Find<GameEventProcessor>(true);
}

void InjuryProvider::OnFrame() {
    RestoreFromInjury();
}

int InjuryProvider::TotalSeconds(int period, int minute, int seconds) {
    return ((period - 1) * GameTime::RegularPeriodMinutes + minute) * 60 + seconds;
}

InjuryKind InjuryProvider::ProvideInjury(Player* player) {
    if (!gameTime || gameTime->Minutes <= lastCheckedMinute || alreadyGeneratedInjury) return InjuryKind::None;
    lastCheckedMinute = gameTime->Minutes;
    if (gameEventProcessor &&
        (GameUtil::IsFoulEventInQueue(*gameEventProcessor) || GameUtil::IsShotEventInQueue(*gameEventProcessor)))
        return InjuryKind::None;
    int lastMinute = (gameTime->IsOvertime() ? GameTime::OvertimePeriodMinutes : GameTime::RegularPeriodMinutes) - 1;
    if (gameTime->Minutes > lastMinute) return InjuryKind::None;
    if (!Percent::TakeChance(InjuryPercent)) return InjuryKind::None;
    injuredPlayers[player] = {gameTime->Minutes, gameTime->Seconds, gameTime->PeriodNumber};
    alreadyGeneratedInjury = true;
    return InjuryKind::Hard;
}

void InjuryProvider::RestoreFromInjury() {
    if (!gameTime) return;
    int now = TotalSeconds(gameTime->PeriodNumber, gameTime->Minutes, gameTime->Seconds);
    const int offer = CallOffer::ClockSeconds(gameTime);
    for (auto it = injuredPlayers.begin(); it != injuredPlayers.end();) {
        Player* player = it->first;
        const InjuryInfo& info = it->second;
        if (player->Injury == InjuryKind::None) {
            // Substituted: the new player is healthy.
            it = injuredPlayers.erase(it);
            continue;
        }
        if (player->Injury == InjuryKind::Hard && now >= TotalSeconds(info.Period, info.Minute, info.Seconds) + offer)
            player->Injury = InjuryKind::Light;
        ++it;
    }
}

float InjuryProvider::OfferLeft(Player* player) const {
    auto it = injuredPlayers.find(player);
    if (!gameTime || it == injuredPlayers.end()) return 0;
    const InjuryInfo& info = it->second;
    return CallOffer::Left(TotalSeconds(info.Period, info.Minute, info.Seconds),
                           TotalSeconds(gameTime->PeriodNumber, gameTime->Minutes, gameTime->Seconds),
                           CallOffer::ClockSeconds(gameTime));
}

} // namespace Core::Simulation
