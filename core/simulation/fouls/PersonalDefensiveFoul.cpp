/*
 * Grades the referee's decision on a foul by the defender against the forward. The Grade functions
 * take what they judge as arguments, and the event's overrides pass in its own state and players.
 * Resumes are graded from a table instead, by kind and team.
 */
#include "core/simulation/fouls/PersonalDefensiveFoul.h"

#include "core/simulation/fouls/FoulDecisionQueries.h"
#include "core/simulation/fouls/GradeRule.h"
#include "core/simulation/fouls/RefereeDecisionHints.h"
#include "core/simulation/teams/Player.h"

namespace Core::Simulation {

namespace Hints = RefereeDecisionHints;
using enum GradeRule;
using Grade = RefereeDecisionKind;

CourtCell* PersonalDefensiveFoul::GetFoulWhistleCell() const {
    return Defender->Cell;
}

Grade PersonalDefensiveFoul::GradeIgnore(const GameStatus& gameStatus, const Player& forward) {
    // One ignored foul on an ordinary forward costs a fixed SlightlyWrong; a superstar forward or
    // too many ignored situations adds the risk of CompletelyWrong.
    if (!GameUtil::IsTooManyIgnored(gameStatus) && !forward.IsSuperStar)
        return Grade::SlightlyWrong(Hints::IGNORED_FOUL);
    return *MakeGrade(SlightlyOrCompletelyWrong, Hints::IGNORED_FOUL);
}

Grade PersonalDefensiveFoul::GradeDefender(const PlayerDecision& decision) {
    // The gravest sanction is tested first, so a decision carrying both flags is graded as a
    // disqualification.
    if (decision.IsDisqualifyingFoul) return *MakeGrade(SlightlyOrCompletelyWrong, Hints::INCORRECT_DISQUALIFYING_FOUL);
    if (decision.IsTechnicalFoul) return Grade::SlightlyWrong(Hints::INCORRECT_TECHNICAL_FOUL);
    return Grade::Correct();
}

Grade PersonalDefensiveFoul::GradeForward(const PlayerDecision& decision) {
    if (decision.IsDisqualifyingFoul) return Grade::CompletelyWrong(Hints::INCORRECT_DISQUALIFYING_FOUL);
    // Harsher than for the defender, since the forward was fouled: a technical foul here may draw
    // CompletelyWrong, while the defender's stays SlightlyWrong.
    if (decision.IsTechnicalFoul) return *MakeGrade(SlightlyOrCompletelyWrong, Hints::INCORRECT_TECHNICAL_FOUL);
    return Grade::Correct();
}

Grade PersonalDefensiveFoul::Ignore() {
    return GradeIgnore(*gameStatus, *Forward);
}

Grade PersonalDefensiveFoul::ProcessDefenderDecision(const PlayerDecision& decision) {
    return GradeDefender(decision);
}

Grade PersonalDefensiveFoul::ProcessForwardDecision(const PlayerDecision& decision) {
    return GradeForward(decision);
}

std::optional<Grade> PersonalDefensiveFoul::ProcessResumeKind(GameResumeKind gameResumeKind,
                                                              const Team* teamWithPossession) {
    // Reference team: the fouled forward's.
    static const ResumeGrades grades{{{
        {Correct, Correct},                                  // TipOff
        {Correct, SlightlyWrong},                            // Possession
        {CorrectOrSlightlyWrong, SlightlyOrCompletelyWrong}, // FreeThrows
        {CorrectOrSlightlyWrong, CompletelyWrong},           // FreeThrowsAndPossession
    }}};
    // Free throws for the forward's team draw Correct or SlightlyWrong; for another team, or none,
    // the draw is between the two wrong grades. A tip-off is Correct whatever team is passed.
    return grades.Grade(gameResumeKind, teamWithPossession, Forward->Team);
}

} // namespace Core::Simulation
