#pragma once

namespace Core::Simulation {

// What the referee gave one player for one foul.
struct PlayerDecision {
    bool IsPersonalFoul = false;
    bool IsTechnicalFoul = false;
    bool IsDisqualifyingFoul = false;
};

// What the referee gave a coach ("deleted" means sent off).
struct CoachDecision {
    bool IsVerbalWarned = false;
    bool IsDeleted = false;
};

} // namespace Core::Simulation
