#pragma once

namespace Core::Simulation {

// Kinds of foul situation. Stored in the decision record and read by the career statistics.
enum class FoulKind {
    Travelling = 0,
    Injury = 1,
    PersonalOffensive = 2,
    PersonalDefensive = 3,
    PersonalShootingFoul = 4,
    TechnicalDefensive = 5,
    TechnicalOffensive = 6,
    Fight = 7,
    BackCourt = 8,
};

} // namespace Core::Simulation
