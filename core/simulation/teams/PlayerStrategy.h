#pragma once

#include "engine/PoolAllocator.h"

#include <cstddef>

namespace Core::Simulation {

// What drives one player: once per play step it queues at most one timed event for him (it never changes the
// court directly). The team strategy makes one per player and replaces it when the situation changes.
class PlayerStrategy {
public:
    virtual ~PlayerStrategy() = default;
    virtual void MakePlayStep() = 0;

    // Ten are made at every play step: they come from the pool.
    static void* operator new(std::size_t size) { return Engine::Pool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { Engine::Pool::Free(block, size); }
};

} // namespace Core::Simulation
