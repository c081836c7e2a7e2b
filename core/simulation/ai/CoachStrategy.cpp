/*
 * Weighs a coach's behaviour foul in the step of a team without the ball, and changes nothing in
 * the match.
 */
#include "core/simulation/ai/CoachStrategy.h"

#include "core/simulation/GameStatus.h"
#include "core/simulation/teams/Coach.h"
#include "core/simulation/teams/Team.h"

namespace Core::Simulation {

CoachStrategy::CoachStrategy(Coach* coach, StepKind stepKind, const MatchContext& context)
    : myCoach(coach), stepKind(stepKind), context(context) {}

void CoachStrategy::MakePlayStep() {
    if (!myCoach || !myCoach->Team || myCoach->Team->HasPossession()) return;
    // Nothing follows from the answer: a behaviour foul is weighed but never raised.
    (void)CanGenerateBehaviourFoul();
    (void)stepKind;
}

bool CoachStrategy::CanGenerateBehaviourFoul() const {
    if (!myCoach || !myCoach->Team || !context.Status) return false;
    // Trailing 50 to 52 qualifies, 51 to 52 does not, and a level score fails the first test.
    return context.Status->IsTrailing(*myCoach->Team) && context.Status->GetScoreDifference() > 1;
}

} // namespace Core::Simulation
