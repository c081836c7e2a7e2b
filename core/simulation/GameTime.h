#pragma once

#include "core/simulation/TimeChange.h"
#include "engine/Component.h"

namespace Core::Simulation {

class GameEventProcessor;
class GameStatus;

// The match clock: turns running real time into game time, four regular periods of 12 game minutes and as
// many 5-minute overtime periods as a tie needs, and notifies on every tick, at every period break and at the
// end of the match.
class GameTime : public Engine::Component {
public:
    static constexpr int RegularPeriods = 4;
    static constexpr int RegularPeriodMinutes = 12;
    static constexpr int OvertimePeriodMinutes = 5;

    // Real seconds per game second before the slow-down factor (scene setting).
    float SecondsPerGameTime = 0.01f;
    float SlowDownDelta = 1.5f;
    // Real seconds of running play per game second, the slow-down included.
    double RealSecondsPerGameSecond() const { return double(SecondsPerGameTime) * double(SlowDownDelta); }

    TimeChange OnTimeChanged;
    // Every period break, overtime included.
    TimeChange OnHalftime;
    TimeChange OnFinish;

    int Minutes = 0;
    int Seconds = 0;
    // Kept in double so that a fixed frame gives the same number of ticks on every run.
    double ElapsedRawTime = 0;
    int PeriodNumber = 1;

    void OnCreate() override;
    void OnFrame() override;

    // Adds a frame's real seconds while play runs; both tick steps follow.
    void Advance(double realSeconds);
    // True when a whole game second or more has accumulated (and was added).
    bool ProcessMinutesAndSeconds();
    void ProcessTimeChange();

    bool IsOvertime() const { return PeriodNumber > RegularPeriods; }
    // The period's time is up; it ends once no shot is in the air any more (a shot released in time counts).
    bool IsAtPeriodEnd() const { return Minutes >= (IsOvertime() ? OvertimePeriodMinutes : RegularPeriodMinutes); }

private:
    bool IsShotInFlight() const;
    void ProcessPeriodEnd();
    void StartNextPeriod();

    GameStatus* gameStatus = nullptr;
    GameEventProcessor* gameEventProcessor = nullptr;
};

} // namespace Core::Simulation
