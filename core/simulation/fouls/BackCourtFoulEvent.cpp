/*
 * Grades the referee's answer to a back-court pass: Ignore covers taking no action, and
 * GetResumeGrades supplies the table for the chosen way to resume play.
 */
#include "core/simulation/fouls/BackCourtFoulEvent.h"

#include "core/simulation/fouls/FoulDecisionQueries.h"
#include "core/simulation/fouls/RefereeDecisionHints.h"
#include "core/simulation/teams/Player.h"

namespace Core::Simulation {

namespace Hints = RefereeDecisionHints;
using enum GradeRule;

RefereeDecisionKind BackCourtFoulEvent::Ignore() {
    // Two earlier ignored situations still give the mild grade; with three on record it becomes
    // completely wrong.
    if (GameUtil::IsTooManyIgnored(*gameStatus))
        return RefereeDecisionKind::CompletelyWrong(Hints::TOO_MANY_FOULS_IGNORED);
    return RefereeDecisionKind::SlightlyWrong(Hints::IGNORED_FOUL);
}

// The table is built once and shared by all events of this type, so it must not depend on one
// event's players.
const ResumeGrades& BackCourtFoulEvent::GetResumeGrades() const {
    // Reference team: the passer's.
    static const ResumeGrades grades{{{
        {Correct, Correct},                           // TipOff
        {SlightlyWrong, Correct},                     // Possession
        {SlightlyOrCompletelyWrong, SlightlyWrong},   // FreeThrows
        {CompletelyWrong, SlightlyOrCompletelyWrong}, // FreeThrowsAndPossession
    }}};
    return grades;
}

} // namespace Core::Simulation
