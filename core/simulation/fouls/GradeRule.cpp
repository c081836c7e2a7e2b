/*
 * Turns a cell of a grading table into a concrete grade. ResumeGrades::Grade picks the row by
 * resume kind and the column by whether the chosen team is the reference team, then hands the
 * cell's rule to MakeGrade, which returns a fixed grade, draws one of two, or gives no grade.
 */
#include "core/simulation/fouls/GradeRule.h"

#include "core/simulation/fouls/FoulDecisionQueries.h"
#include "core/simulation/fouls/RefereeDecisionHints.h"

#include <stdexcept>

namespace Core::Simulation {

std::optional<RefereeDecisionKind> MakeGrade(GradeRule rule, const char* hintKey) {
    switch (rule) {
    case GradeRule::Correct:
        return RefereeDecisionKind::Correct();
    case GradeRule::SlightlyWrong:
        return RefereeDecisionKind::SlightlyWrong(hintKey);
    case GradeRule::CompletelyWrong:
        return RefereeDecisionKind::CompletelyWrong(hintKey);
    case GradeRule::CorrectOrSlightlyWrong: {
        const RefereeDecisionKind pair[] = {RefereeDecisionKind::Correct(),
                                            RefereeDecisionKind::SlightlyWrong(hintKey)};
        return GameUtil::GetRandomDecision(pair);
    }
    case GradeRule::SlightlyOrCompletelyWrong: {
        const RefereeDecisionKind pair[] = {RefereeDecisionKind::SlightlyWrong(hintKey),
                                            RefereeDecisionKind::CompletelyWrong(hintKey)};
        return GameUtil::GetRandomDecision(pair);
    }
    case GradeRule::NoGrade:
        return std::nullopt;
    }
    // Reached only with a value outside the enum, since each enumerator returns above.
    throw std::out_of_range("rule");
}

std::optional<RefereeDecisionKind> ResumeGrades::Grade(GameResumeKind gameResumeKind, const Team* teamWithPossession,
                                                       const Team* referenceTeam) const {
    int index = int(gameResumeKind);
    // Indexing a std::array is unchecked, so a bad kind has to stop here; 0 to 3 pass.
    if (index < 0 || index >= int(cells.size())) throw std::out_of_range("gameResumeKind");
    const Cell& cell = cells[std::size_t(index)];
    // A null team falls in the other column, even when the reference team is null too.
    bool isReference = teamWithPossession && teamWithPossession == referenceTeam;
    return MakeGrade(isReference ? cell.reference : cell.other, RefereeDecisionHints::INCORRECT_POSSESSION);
}

} // namespace Core::Simulation
