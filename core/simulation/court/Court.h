#pragma once

#include "core/simulation/court/CourtCell.h"
#include "core/simulation/court/CourtInfo.h"
#include "core/simulation/court/CourtRect.h"
#include "core/simulation/teams/TeamPlacement.h"
#include "engine/Component.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Node;
}

namespace Core::Simulation {

class Team;

// The court: a grid of 30 columns by 20 rows, its fixed spots and the cell queries the strategies use. The
// grid is built when the scene starts.
class Court : public Engine::Component {
public:
    static constexpr int Width = 30;
    static constexpr int Height = 20;
    // On-screen offsets of the spots from the court centre, at the default cell size.
    static constexpr int DefaultCellSize = 15;
    static const std::array<const char*, 10> CourtPictures;

    // Distance between neighbouring cell centres on screen (scene setting).
    int CellSize = DefaultCellSize;
    // Area in which the grid is drawn (scene setting); the court node itself when not set.
    Engine::Node* PitchTransform = nullptr;
    // Court picture element (scene setting, optional).
    Engine::Node* Field = nullptr;
    // Path of the picture chosen for this match.
    std::string FieldPicture;

    void OnSceneStart() override;
    // Builds the grid and the spots; done when the scene starts, or by a test.
    void Build();
    bool IsBuilt() const { return !pitchCells.empty(); }

    const CourtInfo& Info() const { return info; }
    CourtCell* GetCell(int x, int y) const;
    const std::vector<CourtCell*>& GetNeighbourCells(const CourtCell& cell) const;
    std::vector<CourtCell*> GetCells(const CourtCell& cell,
                                     const std::function<bool(const CourtCell&)>& predicate) const;
    CourtCell* GetAnyFreeCellInRect(const CourtRect& rect) const;
    // Mirrors a column for the side: the column for a Left team, 29 - column for a Right team.
    int GetIceRinkRow(int row, const Team& team) const;
    int GetIceRinkRow(int row, TeamPlacement placement) const;

    // Every grid cell, column by column.
    std::vector<CourtCell*> AllCells() const;

private:
    static bool IsInner(int x, int y);
    std::unique_ptr<CourtCell> MakeSpot(const char* name, int x, int y, float offsetX);

    std::vector<std::vector<std::unique_ptr<CourtCell>>> pitchCells;
    mutable std::vector<std::vector<CourtCell*>> neighbourCells;
    mutable std::vector<bool> neighboursKnown;
    CourtInfo info;
};

} // namespace Core::Simulation
