#pragma once

namespace Core::Simulation {

// Worth 2, 3 and 1 points.
enum class ShotKind {
    TwoPoints = 0,
    ThreePoints = 1,
    FreeThrow = 2,
};

} // namespace Core::Simulation
