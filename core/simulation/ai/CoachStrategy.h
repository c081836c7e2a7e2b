#pragma once

#include "core/simulation/MatchContext.h"
#include "core/simulation/teams/StepKind.h"

namespace Core::Simulation {

class Coach;

// The coach's part of a team's step. It weighs whether a behaviour foul would be in order but raises none:
// no coach foul situation exists in the game.
class CoachStrategy {
public:
    CoachStrategy(Coach* coach, StepKind stepKind, const MatchContext& context);

    void MakePlayStep();
    // His team trails by more than one point.
    bool CanGenerateBehaviourFoul() const;

private:
    Coach* myCoach;
    StepKind stepKind;
    MatchContext context;
};

} // namespace Core::Simulation
