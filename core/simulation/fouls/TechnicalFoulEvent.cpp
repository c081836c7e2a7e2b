/*
 * Grades a technical foul by a single defender. The base class merges the player's grade with the
 * resume's, while an ignored foul is graded separately from the match status.
 */
#include "core/simulation/fouls/TechnicalFoulEvent.h"

#include "core/simulation/fouls/FoulDecisionQueries.h"
#include "core/simulation/fouls/GradeRule.h"
#include "core/simulation/fouls/RefereeDecisionHints.h"
#include "core/simulation/teams/Player.h"

namespace Core::Simulation {

namespace Hints = RefereeDecisionHints;
using enum GradeRule;

// The limit on ignored fouls is tested first because it overrides the milder rule below and
// carries its own hint.
RefereeDecisionKind TechnicalFoulEvent::Ignore() {
    if (GameUtil::IsTooManyIgnored(*gameStatus))
        return RefereeDecisionKind::CompletelyWrong(Hints::TOO_MANY_FOULS_IGNORED);
    return *MakeGrade(SlightlyOrCompletelyWrong, Hints::IGNORED_FOUL);
}

// The order decides mixed input: a personal foul is reported before a disqualifying one. A
// technical foul alone matches neither test and grades Correct.
RefereeDecisionKind TechnicalFoulEvent::ProcessPlayerDecision(const PlayerDecision& decision) {
    if (decision.IsPersonalFoul) return RefereeDecisionKind::SlightlyWrong(Hints::INCORRECT_PERSONAL_FOUL);
    if (decision.IsDisqualifyingFoul) return *MakeGrade(CorrectOrSlightlyWrong, Hints::INCORRECT_DISQUALIFYING_FOUL);
    return RefereeDecisionKind::Correct();
}

std::optional<RefereeDecisionKind> TechnicalFoulEvent::ProcessResumeKind(GameResumeKind gameResumeKind,
                                                                         const Team* teamWithPossession) {
    // Reference team: the culprit's.
    static const ResumeGrades grades{{{
        {Correct, Correct},                   // TipOff
        {SlightlyWrong, Correct},             // Possession
        {SlightlyOrCompletelyWrong, Correct}, // FreeThrows
        {CompletelyWrong, Correct},           // FreeThrowsAndPossession
    }}};
    // The reference is the culprit's team, so its column holds the mistakes: free throws with
    // possession are CompletelyWrong for it and Correct for the opponents.
    return grades.Grade(gameResumeKind, teamWithPossession, Player->Team);
}

} // namespace Core::Simulation
