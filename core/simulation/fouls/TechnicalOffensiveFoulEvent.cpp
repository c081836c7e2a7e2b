/*
 * Grades unsporting conduct by the ball carrier against a defender. The forward is the culprit and
 * the defender the offended side, so the two player graders are deliberately unequal. The base
 * class merges their results with the resume's.
 */
#include "core/simulation/fouls/TechnicalOffensiveFoulEvent.h"

#include "core/simulation/fouls/FoulDecisionQueries.h"
#include "core/simulation/fouls/GradeRule.h"
#include "core/simulation/fouls/RefereeDecisionHints.h"
#include "core/simulation/teams/Player.h"

namespace Core::Simulation {

namespace Hints = RefereeDecisionHints;
using enum GradeRule;
using Grade = RefereeDecisionKind;

CourtCell* TechnicalOffensiveFoulEvent::GetFoulWhistleCell() const {
    return Forward->Cell;
}

// Ignoring this is completely wrong at once, with no look at how many fouls were ignored before.
Grade TechnicalOffensiveFoulEvent::Ignore() {
    return Grade::CompletelyWrong(Hints::IGNORED_FOUL);
}

// The defender did nothing wrong, so only leaving him unpunished is correct. The personal foul is
// tested first, so it sets the grade if several flags are set.
Grade TechnicalOffensiveFoulEvent::ProcessDefenderDecision(const PlayerDecision& decision) {
    if (decision.IsPersonalFoul) return Grade::SlightlyWrong(Hints::INCORRECT_PERSONAL_FOUL);
    if (decision.IsTechnicalFoul) return Grade::CompletelyWrong(Hints::INCORRECT_TECHNICAL_FOUL);
    if (decision.IsDisqualifyingFoul) return Grade::CompletelyWrong(Hints::INCORRECT_DISQUALIFYING_FOUL);
    return Grade::Correct();
}

// Technical and disqualifying fouls both pass as correct for the culprit; only a personal foul
// costs a grade.
Grade TechnicalOffensiveFoulEvent::ProcessForwardDecision(const PlayerDecision& decision) {
    if (decision.IsPersonalFoul) return Grade::SlightlyWrong(Hints::INCORRECT_PERSONAL_FOUL);
    return Grade::Correct();
}

std::optional<Grade> TechnicalOffensiveFoulEvent::ProcessResumeKind(GameResumeKind gameResumeKind,
                                                                    const Team* teamWithPossession) {
    // Reference team: the offended defender's.
    static const ResumeGrades grades{{{
        {Correct, Correct},                      // TipOff
        {CorrectOrSlightlyWrong, SlightlyWrong}, // Possession
        {Correct, SlightlyOrCompletelyWrong},    // FreeThrows
        {Correct, CompletelyWrong},              // FreeThrowsAndPossession
    }}};
    // Measured from the defender's team, so free throws with possession are Correct for it and
    // CompletelyWrong for the carrier's team.
    return grades.Grade(gameResumeKind, teamWithPossession, Defender->Team);
}

} // namespace Core::Simulation
