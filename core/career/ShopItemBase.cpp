#include "core/career/ShopItemBase.h"

#include "engine/Random.h"

#include <limits>

namespace Core {

int32_t ShopItemBase::DrawWhole(int32_t min, int32_t max) {
    // The engine's draw excludes its upper bound; a saved range may already end at the largest value.
    if (max == std::numeric_limits<int32_t>::max()) return Engine::Random::Range(min, max);
    return Engine::Random::Range(min, max + 1);
}

} // namespace Core
