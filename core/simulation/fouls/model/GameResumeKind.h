#pragma once

namespace Core::Simulation {

// How play resumes after a decided foul.
enum class GameResumeKind {
    TipOff = 0,
    Possession = 1,
    FreeThrows = 2,
    FreeThrowsAndPossession = 3,
};

} // namespace Core::Simulation
