#pragma once

#include "core/simulation/teams/StepKind.h"

#include <span>
#include <vector>

namespace Core::Simulation {

class Player;
class Team;

// A team's AI: its play step and its line-up for every restart. The driver calls the home team's line-ups
// first; line-ups run only once the calling flow has emptied the event pipeline.
class TeamStrategy {
public:
    explicit TeamStrategy(Team* team) : myTeam(team) {}
    virtual ~TeamStrategy() = default;

    virtual void GenerateStartLineUp(bool isGameStart) = 0;
    virtual void GenerateScoreResumeLineUp() = 0;
    virtual void GenerateOffensivePossession() = 0;
    virtual void GenerateFreeThrowPossession() = 0;
    virtual void MakePlayStep() = 0;
    virtual StepKind GetStepKind() const = 0;

    // The first three players of the list defend, the last two attack.
    // Views of the team's players: a line-up at every basket copies nothing.
    std::span<Player* const> GetDefenders() const;
    std::span<Player* const> GetForwards() const;
    Team* GetTeam() const { return myTeam; }

protected:
    Team* myTeam;
};

} // namespace Core::Simulation
