#include "core/simulation/fouls/CallOffer.h"

#include "core/simulation/GameTime.h"

#include <algorithm>
#include <cmath>

namespace Core::Simulation {

int CallOffer::ClockSeconds(const GameTime* time) {
    const double step = time ? time->RealSecondsPerGameSecond() : 0;
    if (step <= 0) return MinClockSeconds;
    // The tolerance keeps a quotient that is whole but for the float pace from rounding up a second more.
    return std::max(MinClockSeconds, int(std::ceil(MinRealSeconds / step - 1e-4)));
}

float CallOffer::Left(int startSecond, int nowSecond, int length) {
    if (length <= 0) return 0;
    return std::clamp(1.0f - float(nowSecond - startSecond) / float(length), 0.0f, 1.0f);
}

} // namespace Core::Simulation
