#pragma once

namespace Core::Simulation {

// Direction of a one-cell move.
enum class MoveKind {
    None = 0,
    Left = 1,
    Right = 2,
    Top = 3,
    Down = 4,
};

} // namespace Core::Simulation
