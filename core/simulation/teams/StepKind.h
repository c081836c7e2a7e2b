#pragma once

namespace Core::Simulation {

// The kind of play step a team strategy is in.
enum class StepKind {
    Start = 0,
    Resume = 1,
    FreeThrow = 2,
    Other = 3,
};

} // namespace Core::Simulation
