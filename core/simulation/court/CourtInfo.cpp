/*
 * Picks the basket a team shoots at, and finds the grid cells that lie at the two baskets'
 * coordinates.
 */
#include "core/simulation/court/CourtInfo.h"

#include "core/simulation/court/Court.h"
#include "core/simulation/teams/Team.h"

namespace Core::Simulation {

// A team attacks the side its opponent holds: against a Right team the target is the right basket.
CourtCell* CourtInfo::GetShotTargetPosition(const Team& opponentTeam) const {
    return opponentTeam.Placement == TeamPlacement::Right ? RightShotTargetPosition.get()
                                                          : LeftShotTargetPosition.get();
}

CourtCell* CourtInfo::GetRealLeftShotTargetPosition(const Court& court) const {
    return court.GetCell(LeftShotTargetPosition->X, LeftShotTargetPosition->Y);
}

CourtCell* CourtInfo::GetRealRightShotTargetPosition(const Court& court) const {
    return court.GetCell(RightShotTargetPosition->X, RightShotTargetPosition->Y);
}

} // namespace Core::Simulation
