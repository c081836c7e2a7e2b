#pragma once

#include "core/util/Percent.h"

#include <string>

namespace Core::Simulation {

// A team's skill profile for one match: the chance of each action the strategies try. A rating up to 80 gives
// the fixed profile; above 80 some chances are drawn from better ranges, in the order of the fields.
struct TeamInfo {
    std::string Key;
    Percent DribbleSuccess;
    Percent ShortPassSuccess;
    Percent MediumPassSuccess;
    Percent LongPassSuccess;
    Percent ShortRangeShotSuccess;
    Percent MidRangeShotSuccess;
    Percent ThreePointsShotSuccess;
    Percent ShotRangeShotAttemptSuccess;
    Percent MidRangeShotAttemptSuccess;
    Percent ThreePointsShotAttemptSuccess;
    Percent ForwardTackleSuccess;
    Percent DefenderTackleSuccess;
    Percent DefenderFastMoveSuccess;
    Percent ForwardFastMoveSuccess;
    Percent PassMistake;
    Percent BackCourtPassSuccess;
    Percent FreeThrowSuccess;

    TeamInfo() = default;
    TeamInfo(std::string key, int rating);
};

} // namespace Core::Simulation
