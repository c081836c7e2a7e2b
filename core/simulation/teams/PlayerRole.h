#pragma once

namespace Core::Simulation {

// 0 until the team strategy gives the roles.
enum class PlayerRole {
    None = 0,
    Defender = 1,
    Forward = 2,
};

} // namespace Core::Simulation
