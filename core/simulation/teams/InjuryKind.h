/*
 * Grades a player's injury; Player counts anything but None as injured.
 */
#pragma once

namespace Core::Simulation {

enum class InjuryKind {
    None = 0,
    Light = 1,
    Hard = 2,
};

} // namespace Core::Simulation
