/*
 * Rolls a percentage against a single engine draw; the static form clamps its argument first.
 */
#include "core/util/Percent.h"

#include "engine/Random.h"

namespace Core {

bool Percent::TakeChance() const {
    if (value <= 0) return false;
    return value >= Engine::Random::Range(0, Max + 1);
}

bool Percent::TakeChance(int percent) {
    return Percent(percent).TakeChance();
}

} // namespace Core
