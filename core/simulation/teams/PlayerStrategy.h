#pragma once

namespace Core::Simulation {

// What drives one player: once per play step it queues at most one timed event for him (it never changes the
// court directly). The team strategy makes one per player and replaces it when the situation changes.
class PlayerStrategy {
public:
    virtual ~PlayerStrategy() = default;
    virtual void MakePlayStep() = 0;
};

} // namespace Core::Simulation
