/*
 * Grades a travelling call, supplying the ignore grade and the resume table that the base class
 * applies.
 */
#include "core/simulation/fouls/TravellingFoulEvent.h"

#include "core/simulation/fouls/FoulDecisionQueries.h"
#include "core/simulation/fouls/RefereeDecisionHints.h"
#include "core/simulation/teams/Player.h"

namespace Core::Simulation {

namespace Hints = RefereeDecisionHints;
using enum GradeRule;

// One ignored call is only a slight mistake, but it becomes a complete one once too many have been
// ignored.
RefereeDecisionKind TravellingFoulEvent::Ignore() {
    if (GameUtil::IsTooManyIgnored(*gameStatus))
        return RefereeDecisionKind::CompletelyWrong(Hints::TOO_MANY_FOULS_IGNORED);
    return RefereeDecisionKind::SlightlyWrong(Hints::IGNORED_FOUL);
}

const ResumeGrades& TravellingFoulEvent::GetResumeGrades() const {
    // Reference team: the travelling player's.
    static const ResumeGrades grades{{{
        {Correct, Correct},                                     // TipOff
        {SlightlyWrong, Correct},                               // Possession
        {SlightlyOrCompletelyWrong, SlightlyOrCompletelyWrong}, // FreeThrows
        {CompletelyWrong, CompletelyWrong},                     // FreeThrowsAndPossession
    }}};
    // Returned by reference, so the table must stay static. Free throws are wrong for either team
    // here, unlike possession, which is Correct for the opponents.
    return grades;
}

} // namespace Core::Simulation
