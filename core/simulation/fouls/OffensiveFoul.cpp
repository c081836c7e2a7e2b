#include "core/simulation/fouls/OffensiveFoul.h"

#include "core/simulation/fouls/FoulDecisionQueries.h"
#include "core/simulation/fouls/GradeRule.h"
#include "core/simulation/fouls/RefereeDecisionHints.h"
#include "core/simulation/teams/Player.h"

namespace Core::Simulation {

namespace Hints = RefereeDecisionHints;
using enum GradeRule;
using Grade = RefereeDecisionKind;

CourtCell* OffensiveFoul::GetFoulWhistleCell() const {
    return Forward->Cell;
}

Grade OffensiveFoul::Ignore() {
    if (Defender->IsSuperStar) return Grade::CompletelyWrong(Hints::IGNORED_FOUL);
    if (GameUtil::IsTooManyIgnored(*gameStatus)) return Grade::CompletelyWrong(Hints::TOO_MANY_FOULS_IGNORED);
    return *MakeGrade(SlightlyOrCompletelyWrong, Hints::IGNORED_FOUL);
}

Grade OffensiveFoul::ProcessDefenderDecision(const PlayerDecision& decision) {
    if (decision.IsDisqualifyingFoul) return Grade::CompletelyWrong(Hints::INCORRECT_DISQUALIFYING_FOUL);
    if (decision.IsTechnicalFoul) return Grade::CompletelyWrong(Hints::INCORRECT_TECHNICAL_FOUL);
    if (decision.IsPersonalFoul) return Grade::SlightlyWrong(Hints::INCORRECT_PERSONAL_FOUL);
    return Grade::Correct();
}

Grade OffensiveFoul::ProcessForwardDecision(const PlayerDecision& decision) {
    // The carrier is at fault, but only of a personal foul: sending him off is the wrong kind of foul.
    if (decision.IsDisqualifyingFoul) return Grade::CompletelyWrong(Hints::INCORRECT_PERSONAL_FOUL);
    if (decision.IsTechnicalFoul) return Grade::SlightlyWrong(Hints::INCORRECT_TECHNICAL_FOUL);
    return Grade::Correct();
}

std::optional<Grade> OffensiveFoul::ProcessResumeKind(GameResumeKind gameResumeKind, const Team* teamWithPossession) {
    // Reference team: the defender's. Play cannot simply go on: the ball has to change hands.
    static const ResumeGrades grades{{{
        {NoGrade, NoGrade},                           // TipOff
        {Correct, SlightlyWrong},                     // Possession
        {SlightlyWrong, SlightlyOrCompletelyWrong},   // FreeThrows
        {SlightlyOrCompletelyWrong, CompletelyWrong}, // FreeThrowsAndPossession
    }}};
    return grades.Grade(gameResumeKind, teamWithPossession, Defender->Team);
}

} // namespace Core::Simulation
