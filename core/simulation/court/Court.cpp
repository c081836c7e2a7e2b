/*
 * Builds the playing grid once and answers questions about its cells. Build creates the cells
 * column by column, then a flat table of the neighbours a player may step to, then the named
 * spots, which need the finished grid. The queries read those tables and hand out pointers to
 * cells that the court owns. Nodes for drawing are made only when there is an area to hold them,
 * so the grid also works without one.
 */
#include "core/simulation/court/Court.h"

#include "core/simulation/teams/Team.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"

#include <algorithm>
#include <stdexcept>

namespace Core::Simulation {

const std::array<const char*, 10> Court::CourtPictures = {
    "Sprites/Basketball/Court/1/1",   "Sprites/Basketball/Court/2/2",   "Sprites/Basketball/Court/4/4",
    "Sprites/Basketball/Court/5/5",   "Sprites/Basketball/Court/6/6",   "Sprites/Basketball/Court/8/8",
    "Sprites/Basketball/Court/9/9",   "Sprites/Basketball/Court/10/10", "Sprites/Basketball/Court/11/11",
    "Sprites/Basketball/Court/12/12",
};

namespace {
constexpr int MaxFreeCellDraws = 100;
} // namespace

void Court::OnSceneStart() {
    Build();
}

void Court::Build() {
    // A second call must change nothing, because players and strategies keep pointers to these
    // cells.
    if (IsBuilt()) return;
    FieldPicture = CourtPictures[Engine::Random::Range(0, int(CourtPictures.size()))];
    if (Field) Field->AddImage().sprite = Engine::Resources::LoadSprite(FieldPicture);

    Engine::Node* area = PitchTransform ? PitchTransform : GetNode();
    float cell = float(CellSize);
    if (area) {
        area->anchorMin = area->anchorMax = {0.5f, 0.5f};
        area->pivot = {0.5f, 0.5f};
        // Measured between the centres of the first and last cells, so 30 columns of size 15 span
        // 435 and not 450.
        area->size = {(Width - 1) * cell, (Height - 1) * cell};
    }

    pitchCells.resize(Width);
    for (int x = 0; x < Width; ++x) {
        pitchCells[x].reserve(Height);
        for (int y = 0; y < Height; ++y) {
            Engine::Node* view = nullptr;
            if (area) {
                view = area->AddChild(std::to_string(x) + "x" + std::to_string(y));
                // Y counts from the bottom edge, the screen's y downwards.
                view->anchorMin = view->anchorMax = {0, 1};
                view->pivot = {0.5f, 0.5f};
                view->size = {cell, cell};
                view->position = {x * cell, -y * cell};
                // A player steps onto it while the match runs: the room is made with the court.
                view->ReserveChildren(1);
            }
            pitchCells[x].push_back(std::make_unique<CourtCell>(x, y, view));
        }
    }
    neighbourCells.clear();
    // Entry i tells where the neighbours of cell i begin and entry i + 1 where they end, hence the
    // leading 0. The corner (0, 0) has three neighbours, so the second entry is 3. This pass looks
    // at cells ahead of the current one and needs the complete grid.
    neighbourStart.assign(1, 0);
    for (int x = 0; x < Width; ++x)
        for (int y = 0; y < Height; ++y) {
            // A player inside the inner area never steps onto the outer ring.
            const bool inner = IsInner(x, y);
            for (int nx = x - 1; nx <= x + 1; ++nx)
                for (int ny = y - 1; ny <= y + 1; ++ny) {
                    if ((nx == x && ny == y) || nx < 0 || nx >= Width || ny < 0 || ny >= Height) continue;
                    // The ban works one way: a player may step from (1, 1) to (2, 1), but not
                    // back.
                    if (inner && !IsInner(nx, ny)) continue;
                    neighbourCells.push_back(GetCell(nx, ny));
                }
            neighbourStart.push_back(std::uint32_t(neighbourCells.size()));
        }

    info.MiddleCell = MakeSpot("MiddleCell", 14, 10, 0);
    info.LeftShotTargetPosition = MakeSpot("LeftShotTargetPosition", 1, 9, -200);
    info.RightShotTargetPosition = MakeSpot("RightShotTargetPosition", 28, 9, 200);
    info.LeftFreeThrowPosition = MakeSpot("LeftFreeThrowPosition", 7, 10, -120);
    info.RightFreeThrowPosition = MakeSpot("RightFreeThrowPosition", 22, 10, 120);

    // NearestFreeCell in the team strategy passes over Busy cells, so a displaced player is not
    // put on these two.
    info.GetRealLeftShotTargetPosition(*this)->Busy = true;
    info.GetRealRightShotTargetPosition(*this)->Busy = true;
}

// A spot is a separate cell with its own view, and GridCell leads to the grid's cell at the same
// coordinates. An offset of 120 becomes 240 when CellSize is 30.
std::unique_ptr<CourtCell> Court::MakeSpot(const char* name, int x, int y, float offsetX) {
    Engine::Node* area = PitchTransform ? PitchTransform : GetNode();
    Engine::Node* view = nullptr;
    if (area) {
        view = area->AddChild(name);
        view->anchorMin = view->anchorMax = {0.5f, 0.5f};
        view->size = {float(CellSize), float(CellSize)};
        // The offsets are given at the default cell size and scale with the court.
        view->position = {offsetX * float(CellSize) / DefaultCellSize, 0};
    }
    auto spot = std::make_unique<CourtCell>(x, y, view);
    spot->GridCell = GetCell(x, y);
    return spot;
}

CourtCell* Court::GetCell(int x, int y) const {
    if (x < 0 || x >= Width || y < 0 || y >= Height || pitchCells.empty())
        throw std::out_of_range("Court::GetCell: (" + std::to_string(x) + ", " + std::to_string(y) + ")");
    return pitchCells[x][y].get();
}

// Columns 2 to 27 and rows 1 to 18, so the outer ring is two columns deep at the ends but one row
// deep along the sides.
bool Court::IsInner(int x, int y) {
    return x >= 2 && x <= Width - 3 && y >= 1 && y <= Height - 2;
}

std::span<CourtCell* const> Court::GetNeighbourCells(const CourtCell& cell) const {
    // This must number the cells in the order in which Build visits them: (1, 0) is 20. Only the
    // coordinates count, so a spot can be passed as well as a grid cell.
    const std::size_t index = std::size_t(cell.X) * Height + std::size_t(cell.Y);
    return std::span<CourtCell* const>(neighbourCells)
        .subspan(neighbourStart[index], neighbourStart[index + 1] - neighbourStart[index]);
}

std::vector<CourtCell*> Court::GetCells(const CourtCell& cell,
                                        const std::function<bool(const CourtCell&)>& predicate) const {
    std::vector<CourtCell*> result;
    for (CourtCell* neighbour : GetNeighbourCells(cell))
        if (predicate(*neighbour)) result.push_back(neighbour);
    return result;
}

// The result can be an occupied cell: when all cells within reach are taken, the last one drawn is
// returned after the error is logged.
CourtCell* Court::GetAnyFreeCellInRect(const CourtRect& rect) const {
    CourtCell* last = nullptr;
    for (int i = 0; i < MaxFreeCellDraws; ++i) {
        last = GetCell(Engine::Random::Range(rect.XMin, rect.XMax), Engine::Random::Range(rect.YMin, rect.YMax));
        if (!last->HasPlayer()) return last;
    }
    // Unlucky draws: look through the cells a draw can reach before giving up.
    auto drawable = [](int a, int b) {
        // The bounds may come in either order. The larger one is left out, so 5 and 14 give 5 to
        // 13, while equal bounds give that single value.
        return a == b ? std::pair{a, a + 1} : std::pair{std::min(a, b), std::max(a, b)};
    };
    auto [x0, x1] = drawable(rect.XMin, rect.XMax);
    auto [y0, y1] = drawable(rect.YMin, rect.YMax);
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
            if (CourtCell* cell = GetCell(x, y); !cell->HasPlayer()) return cell;
    Engine::Log::Error("Cannot find free cell in target pitch rect");
    return last;
}

int Court::GetIceRinkRow(int row, const Team& team) const {
    return GetIceRinkRow(row, team.Placement);
}

int Court::GetIceRinkRow(int row, TeamPlacement placement) const {
    return placement == TeamPlacement::Left ? row : Width - 1 - row;
}

// Cell (x, y) ends up at index x * 20 + y.
std::vector<CourtCell*> Court::AllCells() const {
    std::vector<CourtCell*> cells;
    cells.reserve(Width * Height);
    for (const auto& column : pitchCells)
        for (const auto& cell : column)
            cells.push_back(cell.get());
    return cells;
}

} // namespace Core::Simulation
