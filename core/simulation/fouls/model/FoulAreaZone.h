#pragma once

namespace Core::Simulation {

// The half of the court a foul happened in, seen from the team of the player it is measured on.
enum class FoulAreaZone {
    DefensiveZone = 0,
    OffensiveZone = 1,
    ShootingZone = 2,
};

} // namespace Core::Simulation
