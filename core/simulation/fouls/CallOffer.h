#pragma once

namespace Core::Simulation {

class GameTime;

// How long the injury and back-court calls stay on offer: a clock minute, and on a fast clock as many clock
// seconds as give a player a few real seconds to see the button and reach it.
struct CallOffer {
    static constexpr int MinClockSeconds = 60;
    static constexpr double MinRealSeconds = 3.0;

    // The offer's length in clock seconds at the clock's pace; a clock minute without a clock.
    static int ClockSeconds(const GameTime* time);
    // The share of an offer still to run, 1 at its start down to 0 once it is over.
    static float Left(int startSecond, int nowSecond, int length);
};

} // namespace Core::Simulation
