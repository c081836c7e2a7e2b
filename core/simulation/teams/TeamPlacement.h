#pragma once

namespace Core::Simulation {

// The side a team is placed on; it attacks the basket on the other side.
enum class TeamPlacement {
    Left = 0,
    Right = 1,
};

} // namespace Core::Simulation
