#pragma once

namespace Core::Simulation {

class Court;
class CourtCell;

// A rectangle of cells with inclusive bounds. The constructor orders the columns but keeps the rows as given,
// so a rectangle whose YMin is above its YMax holds no cell.
struct CourtRect {
    int XMin = 0;
    int XMax = 29;
    int YMin = 0;
    int YMax = 19;

    CourtRect() = default;
    CourtRect(int xmin, int xmax, int ymin, int ymax);

    bool IsAcceptable(int x, int y) const { return x >= XMin && x <= XMax && y >= YMin && y <= YMax; }
    bool IsAcceptable(const CourtCell& cell) const;
    CourtCell* GetMiddleCell(const Court& court) const;
};

} // namespace Core::Simulation
