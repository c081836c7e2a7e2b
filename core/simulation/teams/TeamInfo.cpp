/*
 * Fills in a team's action chances once, at construction. Each ranged chance of a strong team is a
 * draw of its own, so two teams with the same rating can differ.
 */
#include "core/simulation/teams/TeamInfo.h"

#include "engine/Random.h"

namespace Core::Simulation {

namespace {
constexpr int StrongRating = 80;
} // namespace

TeamInfo::TeamInfo(std::string key, int rating) : Key(std::move(key)) {
    bool strong = rating > StrongRating;
    // A fixed value where both columns agree draws nothing.
    auto chance = [strong](int fixed, int from, int to) {
        // The upper bound is left out: at rating 81 DribbleSuccess falls between 40 and 49, while
        // at 80 it is exactly 30.
        return Percent(strong ? Engine::Random::Range(from, to) : fixed);
    };
    DribbleSuccess = chance(30, 40, 50);
    ShortPassSuccess = chance(70, 70, 80);
    MediumPassSuccess = chance(40, 40, 50);
    LongPassSuccess = chance(15, 15, 20);
    ShortRangeShotSuccess = chance(70, 75, 85);
    MidRangeShotSuccess = chance(50, 60, 70);
    ThreePointsShotSuccess = chance(30, 40, 50);
    // The chances built directly from a Percent are the same for every rating.
    ShotRangeShotAttemptSuccess = Percent(80);
    MidRangeShotAttemptSuccess = Percent(60);
    ThreePointsShotAttemptSuccess = Percent(30);
    ForwardTackleSuccess = chance(20, 25, 30);
    DefenderTackleSuccess = chance(35, 40, 50);
    DefenderFastMoveSuccess = Percent(30);
    ForwardFastMoveSuccess = Percent(5);
    PassMistake = Percent(30);
    BackCourtPassSuccess = Percent(5);
    FreeThrowSuccess = chance(75, 75, 85);
}

} // namespace Core::Simulation
