#pragma once

#include "core/simulation/ShotKind.h"

namespace Core::Simulation {

class GameEvent;
class Team;

// Where a shot hands a basket or a missed free throw: the match driver pauses play and runs the goal or the
// free-throw-miss flow.
class ScoringFlow {
public:
    virtual void OnScore(Team* scoredTeam, ShotKind shotKind, GameEvent* sourceEvent) = 0;
    virtual void OnFreeThrowMiss(Team* teamWithPossession, GameEvent* sourceEvent) = 0;

protected:
    ~ScoringFlow() = default;
};

} // namespace Core::Simulation
