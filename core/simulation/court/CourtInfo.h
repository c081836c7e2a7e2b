#pragma once

#include "core/simulation/court/CourtCell.h"

#include <memory>

namespace Core::Simulation {

class Court;
class Team;

// The fixed spots of the court: centre, baskets and free-throw spots. Each is a cell object of its own with its
// own on-screen element; placing a player on one places him on the grid cell at its coordinates.
class CourtInfo {
public:
    std::unique_ptr<CourtCell> MiddleCell;
    std::unique_ptr<CourtCell> LeftShotTargetPosition;
    std::unique_ptr<CourtCell> RightShotTargetPosition;
    std::unique_ptr<CourtCell> LeftFreeThrowPosition;
    std::unique_ptr<CourtCell> RightFreeThrowPosition;

    // The basket a team attacks, given its opponent.
    CourtCell* GetShotTargetPosition(const Team& opponentTeam) const;
    CourtCell* GetRealLeftShotTargetPosition(const Court& court) const;
    CourtCell* GetRealRightShotTargetPosition(const Court& court) const;
};

} // namespace Core::Simulation
