/*
 * Grades the referee's handling of a fight in separate parts: the punishment of each fighter, the
 * way play resumes, and taking no action at all. The fighters' grades look only at the fouls
 * given, while the resume grade also depends on which team gets the ball.
 */
#include "core/simulation/fouls/FightEvent.h"

#include "core/simulation/fouls/FoulDecisionQueries.h"
#include "core/simulation/fouls/GradeRule.h"
#include "core/simulation/fouls/RefereeDecisionHints.h"
#include "core/simulation/teams/Player.h"

namespace Core::Simulation {

namespace Hints = RefereeDecisionHints;
using enum GradeRule;
using Grade = RefereeDecisionKind;

namespace {
// Both fighters are judged alike: a personal foul alone is the wrong kind of foul for a fight.
Grade GradeFighter(const PlayerDecision& decision) {
    // Tested first, so a personal foul given together with a technical or disqualifying one does
    // not lower the grade.
    if (decision.IsTechnicalFoul || decision.IsDisqualifyingFoul) return Grade::Correct();
    if (decision.IsPersonalFoul) return *MakeGrade(SlightlyOrCompletelyWrong, Hints::INCORRECT_PERSONAL_FOUL);
    return Grade::Correct();
}
} // namespace

CourtCell* FightEvent::GetFoulWhistleCell() const {
    return Defender->Cell;
}

Grade FightEvent::Ignore() {
    // Unlike a back-court pass, the number of situations ignored so far plays no part: the first
    // ignored fight is already completely wrong.
    return Grade::CompletelyWrong(Hints::IGNORED_FOUL);
}

Grade FightEvent::ProcessDefenderDecision(const PlayerDecision& decision) {
    return GradeFighter(decision);
}

Grade FightEvent::ProcessForwardDecision(const PlayerDecision& decision) {
    return GradeFighter(decision);
}

std::optional<Grade> FightEvent::ProcessResumeKind(GameResumeKind gameResumeKind, const Team* teamWithPossession) {
    // Reference team: the forward's.
    static const ResumeGrades grades{{{
        {Correct, Correct},                         // TipOff
        {Correct, SlightlyWrong},                   // Possession
        {SlightlyWrong, SlightlyOrCompletelyWrong}, // FreeThrows
        {CompletelyWrong, CompletelyWrong},         // FreeThrowsAndPossession
    }}};
    // Resuming with possession is Correct when the forward's team gets the ball and SlightlyWrong
    // when the other team does.
    return grades.Grade(gameResumeKind, teamWithPossession, Forward->Team);
}

} // namespace Core::Simulation
