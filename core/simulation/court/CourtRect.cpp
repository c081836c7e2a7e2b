/*
 * Builds inclusive cell rectangles, tests cells against them and finds their middle cell.
 */
#include "core/simulation/court/CourtRect.h"

#include "core/simulation/court/Court.h"
#include "core/simulation/court/CourtCell.h"

#include <algorithm>

namespace Core::Simulation {

CourtRect::CourtRect(int xmin, int xmax, int ymin, int ymax)
    : XMin(std::min(xmin, xmax)), XMax(std::max(xmin, xmax)), YMin(ymin), YMax(ymax) {}

bool CourtRect::IsAcceptable(const CourtCell& cell) const {
    return IsAcceptable(cell.X, cell.Y);
}

// Integer division drops the half: the default rectangle, 0 to 29 by 0 to 19, gives cell (14, 9).
CourtCell* CourtRect::GetMiddleCell(const Court& court) const {
    return court.GetCell((XMin + XMax) / 2, (YMin + YMax) / 2);
}

} // namespace Core::Simulation
