#include "core/simulation/GameTime.h"

#include "core/simulation/GameEventProcessor.h"
#include "core/simulation/GameStatus.h"
#include "engine/Time.h"

#include <cmath>

namespace Core::Simulation {

namespace {
// Guards the whole-step count against rounding just below a step boundary.
constexpr double StepTolerance = 1e-9;
} // namespace

void GameTime::OnCreate() {
    gameStatus = Find<GameStatus>(true);
    gameEventProcessor = Find<GameEventProcessor>(true);
}

void GameTime::OnFrame() {
    Advance(Engine::Time::DeltaTime());
}

void GameTime::Advance(double realSeconds) {
    if (!gameStatus || !gameStatus->GameStarted || gameStatus->GamePaused() || gameStatus->GameFinished) return;
    // At the buzzer the clock stands until the last shot has landed (and its basket has been counted).
    if (IsAtPeriodEnd()) {
        if (!IsShotInFlight()) ProcessPeriodEnd();
        return;
    }
    if (gameStatus->ClockStopped) return;
    ElapsedRawTime += realSeconds;
    if (ProcessMinutesAndSeconds()) ProcessTimeChange();
}

bool GameTime::ProcessMinutesAndSeconds() {
    double step = RealSecondsPerGameSecond();
    if (ElapsedRawTime + StepTolerance < step) return false;
    double steps = std::floor((ElapsedRawTime + StepTolerance) / step);
    Seconds += int(steps);
    ElapsedRawTime = std::max(0.0, ElapsedRawTime - steps * step);
    // One minute per tick at most; a very long frame leaves Seconds at 60 or more for the next ticks.
    if (Seconds >= 60) {
        Seconds -= 60;
        ++Minutes;
    }
    return true;
}

bool GameTime::IsShotInFlight() const {
    return gameEventProcessor && gameEventProcessor->IsShotEventInQueue();
}

void GameTime::ProcessTimeChange() {
    OnTimeChanged.Raise();
    if (!IsAtPeriodEnd() || IsShotInFlight()) return;
    ProcessPeriodEnd();
}

void GameTime::ProcessPeriodEnd() {
    bool tied = gameStatus && gameStatus->HomeTeamGoals == gameStatus->AwayTeamGoals;
    if (!IsOvertime()) {
        if (PeriodNumber < RegularPeriods || tied) {
            StartNextPeriod();
        } else if (OnFinish.HasSubscribers()) {
            OnFinish.Raise();
        }
        return;
    }
    if (tied) {
        StartNextPeriod();
    } else if (OnFinish.HasSubscribers()) {
        Minutes = OvertimePeriodMinutes;
        Seconds = 0;
        ElapsedRawTime = 0;
        OnFinish.Raise();
    }
}

void GameTime::StartNextPeriod() {
    if (!OnHalftime.HasSubscribers()) return;
    Minutes = 0;
    Seconds = 0;
    ElapsedRawTime = 0;
    ++PeriodNumber;
    OnHalftime.Raise();
}

} // namespace Core::Simulation
