/*
 * Grades how the referee handles an injury: ignoring it is wrong in each case, and the resume
 * table favours the injured player's team.
 */
#include "core/simulation/fouls/InjuryEvent.h"

#include "core/simulation/fouls/FoulDecisionQueries.h"
#include "core/simulation/fouls/RefereeDecisionHints.h"
#include "core/simulation/teams/Player.h"

namespace Core::Simulation {

namespace Hints = RefereeDecisionHints;
using enum GradeRule;

RefereeDecisionKind InjuryEvent::Ignore() {
    if (Player->IsSuperStar || GameUtil::IsTooManyIgnored(*gameStatus))
        return RefereeDecisionKind::CompletelyWrong(Hints::IGNORED_INJURY);
    // The dereference relies on this rule yielding a grade; only NoGrade returns an empty
    // optional.
    return *MakeGrade(SlightlyOrCompletelyWrong, Hints::IGNORED_INJURY);
}

// The table is built on the first call and shared by all injury events, so the returned reference
// outlives the event.
const ResumeGrades& InjuryEvent::GetResumeGrades() const {
    // Reference team: the injured player's.
    static const ResumeGrades grades{{{
        {Correct, NoGrade},                         // TipOff
        {Correct, SlightlyWrong},                   // Possession
        {SlightlyWrong, SlightlyOrCompletelyWrong}, // FreeThrows
        {CompletelyWrong, CompletelyWrong},         // FreeThrowsAndPossession
    }}};
    return grades;
}

} // namespace Core::Simulation
