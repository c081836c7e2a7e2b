#pragma once

#include "core/simulation/fouls/model/GameResumeKind.h"
#include "core/simulation/fouls/model/RefereeDecisionKind.h"

#include <array>
#include <optional>

namespace Core::Simulation {

class Team;

// One cell of a grading table: a fixed grade, a 50 % draw between two grades, or no grade at all.
enum class GradeRule {
    Correct = 0,
    SlightlyWrong = 1,
    CompletelyWrong = 2,
    CorrectOrSlightlyWrong = 3,
    SlightlyOrCompletelyWrong = 4,
    NoGrade = 5,
};

// The grade of a rule with the hint that its wrong outcomes carry; a draw is made only for the random rules.
std::optional<RefereeDecisionKind> MakeGrade(GradeRule rule, const char* hintKey);

// How a situation grades each resume: the rule when the chosen team is the class's reference team, and when
// it is another team or none.
struct ResumeGrades {
    struct Cell {
        GradeRule reference;
        GradeRule other;
    };
    // Indexed by GameResumeKind: TipOff, Possession, FreeThrows, FreeThrowsAndPossession.
    std::array<Cell, 4> cells;

    // Every hint is the possession hint. A resume kind outside the four fails naming "gameResumeKind".
    std::optional<RefereeDecisionKind> Grade(GameResumeKind gameResumeKind, const Team* teamWithPossession,
                                             const Team* referenceTeam) const;
};

} // namespace Core::Simulation
