/*
 * Grades a foul on a shooting ball carrier. The ignore and both player decisions are delegated to
 * the static graders of the personal defensive foul, so a change there also changes the results
 * here. Only the resume table is particular to this class.
 */
#include "core/simulation/fouls/ShootingFoul.h"

#include "core/simulation/fouls/GradeRule.h"
#include "core/simulation/fouls/PersonalDefensiveFoul.h"
#include "core/simulation/fouls/RefereeDecisionHints.h"
#include "core/simulation/teams/Player.h"

namespace Core::Simulation {

namespace Hints = RefereeDecisionHints;
using enum GradeRule;
using Grade = RefereeDecisionKind;

// The whistle shows at the defender, who is the culprit here.
CourtCell* ShootingFoul::GetFoulWhistleCell() const {
    return Defender->Cell;
}

Grade ShootingFoul::Ignore() {
    return PersonalDefensiveFoul::GradeIgnore(*gameStatus, *Forward);
}

Grade ShootingFoul::ProcessDefenderDecision(const PlayerDecision& decision) {
    return PersonalDefensiveFoul::GradeDefender(decision);
}

Grade ShootingFoul::ProcessForwardDecision(const PlayerDecision& decision) {
    return PersonalDefensiveFoul::GradeForward(decision);
}

std::optional<Grade> ShootingFoul::ProcessResumeKind(GameResumeKind gameResumeKind, const Team* teamWithPossession) {
    // Reference team: the fouled carrier's.
    static const ResumeGrades grades{{{
        {Correct, Correct},                        // TipOff
        {CorrectOrSlightlyWrong, SlightlyWrong},   // Possession
        {Correct, SlightlyOrCompletelyWrong},      // FreeThrows
        {CorrectOrSlightlyWrong, CompletelyWrong}, // FreeThrowsAndPossession
    }}};
    // The table is static, built once and shared by all shooting fouls; only the team passed here
    // varies by event. Free throws for the carrier's team grade Correct, and for the other team
    // SlightlyOrCompletelyWrong.
    return grades.Grade(gameResumeKind, teamWithPossession, Forward->Team);
}

} // namespace Core::Simulation
