/*
 * Exercises the 30 by 20 court grid of a fresh MatchFixture: neighbour lists, rectangles, the
 * random search for a free cell, screen positions and shot zones. Much of it guards the link
 * between player and cell, which is stored on both sides: a cell knows its player and the player
 * knows his Cell. SetPlayer writes both sides, FreeAllCells clears only the cells' side, and
 * UnConnectPlayerFromCell clears both. The fixed spots in CourtInfo are cell objects outside the
 * grid, so pointer comparisons tell them apart from grid cells.
 */
#include "MatchFixture.h"

#include "core/simulation/GameUtil.h"
#include "core/simulation/court/SimulationUtil.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace {

using Cells = std::vector<std::pair<int, int>>;

// Keeps the order of the input, so the comparisons below check the sequence of the cells as well
// as their membership.
Cells Coordinates(const std::vector<Sim::CourtCell*>& cells) {
    Cells result;
    for (const Sim::CourtCell* cell : cells)
        result.emplace_back(cell->X, cell->Y);
    return result;
}

class CourtTest : public ::testing::Test {
protected:
    MatchFixture f;
    // Must stay below f: members are initialised in declaration order, and this reference is bound
    // through f.
    Sim::Court& court = *f.m.Court;
};

// Lists run by column, then by row. An inner cell loses neighbours on the outer ring, which is two
// columns wide at each end and one row deep: (2, 1) keeps three cells because column 1 and row 0
// are dropped. A cell already on the ring, such as (1, 9), keeps all eight.
TEST_F(CourtTest, NeighboursKeepInnerPlayersOffTheOuterRing) {
    struct Case {
        int x, y;
        Cells expected;
    };
    const Case cases[] = {
        {0, 0, {{0, 1}, {1, 0}, {1, 1}}},
        {2, 1, {{2, 2}, {3, 1}, {3, 2}}},
        {1, 9, {{0, 8}, {0, 9}, {0, 10}, {1, 8}, {1, 10}, {2, 8}, {2, 9}, {2, 10}}},
        {29, 19, {{28, 18}, {28, 19}, {29, 18}}},
        {27, 18, {{26, 17}, {26, 18}, {27, 17}}},
        {10, 10, {{9, 9}, {9, 10}, {9, 11}, {10, 9}, {10, 11}, {11, 9}, {11, 10}, {11, 11}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.x << "," << c.y);
        const auto neighbours = court.GetNeighbourCells(*court.GetCell(c.x, c.y));
        EXPECT_EQ(Coordinates({neighbours.begin(), neighbours.end()}), c.expected);
        // Found when the grid was built: the same cells in the same place on the next call.
        EXPECT_EQ(neighbours.data(), court.GetNeighbourCells(*court.GetCell(c.x, c.y)).data());
    }
}

TEST_F(CourtTest, GetCellsFiltersNeighboursInOrder) {
    auto cells = court.GetCells(*court.GetCell(10, 10), [](const Sim::CourtCell& c) { return c.X == 11; });
    EXPECT_EQ(Coordinates(cells), (Cells{{11, 9}, {11, 10}, {11, 11}}));
}

// Every move starts at (5, 5). The row is compared first, so (4, 6) is Top although its column
// differs too; the column decides only within the same row. Staying on the cell falls through to
// Right.
TEST_F(CourtTest, MoveKindPrefersRowsOverColumns) {
    struct Case {
        int x, y;
        Sim::MoveKind expected;
    };
    const Case cases[] = {{6, 6, Sim::MoveKind::Top},   {4, 4, Sim::MoveKind::Down},  {4, 5, Sim::MoveKind::Left},
                          {6, 5, Sim::MoveKind::Right}, {5, 5, Sim::MoveKind::Right}, {4, 6, Sim::MoveKind::Top}};
    for (const Case& c : cases)
        EXPECT_EQ(Sim::SimulationUtil::GetMoveKind(*court.GetCell(5, 5), *court.GetCell(c.x, c.y)), c.expected)
            << c.x << "," << c.y;
}

// The arguments are two columns, then two rows. Columns given in reverse are swapped, but rows 10
// to 5 stay reversed, so no cell can satisfy both bounds. The middle is rounded down: columns 3
// and 8 give 5, rows 5 and 10 give 7.
TEST_F(CourtTest, RectanglesOrderColumnsOnly) {
    Sim::CourtRect swapped(20, 10, 3, 4);
    EXPECT_EQ(swapped.XMin, 10);
    EXPECT_EQ(swapped.XMax, 20);
    Sim::CourtRect empty(0, 29, 10, 5);
    int inside = 0;
    for (Sim::CourtCell* cell : court.AllCells())
        inside += empty.IsAcceptable(*cell);
    EXPECT_EQ(inside, 0);
    Sim::CourtRect whole;
    EXPECT_TRUE(whole.IsAcceptable(0, 0));
    EXPECT_TRUE(whole.IsAcceptable(29, 19));
    EXPECT_FALSE(whole.IsAcceptable(30, 19));
    EXPECT_EQ(Sim::CourtRect(3, 8, 5, 10).GetMiddleCell(court), court.GetCell(5, 7));
}

// IsAcceptable includes the upper bounds, but the random draw excludes them: columns 3..4 and rows
// 5..6 leave only (3, 5). With inclusive draws, 200 tries would almost surely show another cell.
TEST_F(CourtTest, FreeCellSearchNeverDrawsTheMaximum) {
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 200; ++i) {
        Sim::CourtCell* cell = court.GetAnyFreeCellInRect(Sim::CourtRect(3, 4, 5, 6));
        seen.insert({cell->X, cell->Y});
    }
    EXPECT_EQ(seen, (std::set<std::pair<int, int>>{{3, 5}}));
}

TEST_F(CourtTest, ExhaustedFreeCellSearchScansBeforeGivingUp) {
    // The drawable cells of the rectangle are columns and rows 0..9; all but (9, 9) are taken, so a third of
    // all searches use up their 100 draws without finding the free cell.
    Sim::CourtRect rect(0, 10, 0, 10);
    Sim::Player* p = f.HomePlayer(0);
    // Clearing the player's own side of the link lets one player fill all the cells, since the
    // next SetPlayer no longer knows which cell to free.
    auto take = [p](Sim::CourtCell* cell) {
        cell->SetPlayer(p);
        p->Cell = nullptr; // keep the registration when he is placed again
    };
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            if (!(x == 9 && y == 9)) take(court.GetCell(x, y));
    Engine::LogCapture log;
    // One search misses the free cell with probability 0.99^100, about 0.37, so among 20 searches
    // the fallback scan is almost certain to run.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(court.GetAnyFreeCellInRect(rect), court.GetCell(9, 9));
    EXPECT_FALSE(log.ContainsError("Cannot find free cell in target pitch rect"));

    take(court.GetCell(9, 9));
    // With no cell left the search still returns one from inside the rectangle, an occupied one,
    // and reports the error in the log.
    Sim::CourtCell* full = court.GetAnyFreeCellInRect(rect);
    EXPECT_TRUE(full->HasPlayer());
    EXPECT_TRUE(rect.IsAcceptable(*full));
    EXPECT_TRUE(log.ContainsError("Cannot find free cell in target pitch rect"));
}

// Mirroring is 29 minus the column, so 4 becomes 25. The overload taking a team uses that team's
// placement, which is Right for the away team.
TEST_F(CourtTest, IceRinkRowMirrorsColumnsForTheRightSide) {
    EXPECT_EQ(court.GetIceRinkRow(4, Sim::TeamPlacement::Left), 4);
    EXPECT_EQ(court.GetIceRinkRow(4, Sim::TeamPlacement::Right), 25);
    EXPECT_EQ(court.GetIceRinkRow(0, *f.m.Away), 29);
}

// The spots are separate objects, so code that needs the occupied or busy state of the court has
// to go through the GetReal functions, which return the grid cell.
TEST_F(CourtTest, BasketCellsStayBusyAndSpotsAreNotGridCells) {
    EXPECT_TRUE(court.GetCell(1, 9)->Busy);
    EXPECT_TRUE(court.GetCell(28, 9)->Busy);
    const Sim::CourtInfo& info = court.Info();
    EXPECT_NE(info.MiddleCell.get(), court.GetCell(14, 10));
    EXPECT_EQ(info.GetRealLeftShotTargetPosition(court), court.GetCell(1, 9));
    EXPECT_EQ(info.GetRealRightShotTargetPosition(court), court.GetCell(28, 9));
    EXPECT_EQ(info.GetShotTargetPosition(*f.m.Away), info.RightShotTargetPosition.get());
    EXPECT_EQ(info.GetShotTargetPosition(*f.m.Home), info.LeftShotTargetPosition.get());
}

TEST_F(CourtTest, CellsSitOnTheirScreenGrid) {
    Engine::Node* origin = court.GetCell(0, 0)->View;
    ASSERT_NE(origin, nullptr);
    EXPECT_EQ(origin->GetName(), "0x0");
    Engine::Vec2 a = origin->GetWorldPosition();
    Engine::Vec2 b = court.GetCell(29, 19)->View->GetWorldPosition();
    float cell = float(court.CellSize);
    EXPECT_FLOAT_EQ(b.x - a.x, 29 * cell);
    EXPECT_FLOAT_EQ(a.y - b.y, 19 * cell); // rows count upwards, the screen downwards
    Engine::Rect area = court.PitchTransform->GetWorldRect();
    EXPECT_FLOAT_EQ(a.x, area.x);
    EXPECT_FLOAT_EQ(a.y, area.y + area.h);
    EXPECT_EQ(court.GetCell(12, 3)->View->GetName(), "12x3");
}

// Placing a player frees his previous cell only if that cell still names him. Here p->Cell still
// points to (4, 4) after q has taken it over, so moving p to (6, 6) has to leave q's registration
// alone.
TEST_F(CourtTest, PlacingAPlayerFreesOnlyTheCellThatStillHoldsHim) {
    Sim::Player* p = f.HomePlayer(0);
    Sim::Player* q = f.HomePlayer(1);
    f.Put(p, 3, 3);
    f.Put(p, 4, 4);
    EXPECT_FALSE(f.Cell(3, 3)->HasPlayer()) << "no ghost left behind";
    EXPECT_EQ(f.Cell(4, 4)->GetPlayer(), p);
    EXPECT_EQ(p->Cell, f.Cell(4, 4));

    // q is put onto p's cell; moving p away later must not free the cell under q.
    f.Put(q, 4, 4);
    f.Put(p, 6, 6);
    EXPECT_EQ(f.Cell(4, 4)->GetPlayer(), q);
    Sim::SimulationUtil::UnConnectPlayerFromCell(*p);
    EXPECT_EQ(p->Cell, nullptr);
    EXPECT_FALSE(f.Cell(6, 6)->HasPlayer());
    EXPECT_EQ(f.Cell(4, 4)->GetPlayer(), q);
}

// SetPlayer on a fixed spot is passed on to the grid cell with the same position, and the spot
// itself stays empty.
TEST_F(CourtTest, PlacingOnAFixedSpotUsesTheGridCell) {
    Sim::Player* p = f.HomePlayer(4);
    court.Info().RightFreeThrowPosition->SetPlayer(p);
    EXPECT_EQ(p->Cell, f.Cell(22, 10));
    EXPECT_EQ(f.Cell(22, 10)->GetPlayer(), p);
    EXPECT_FALSE(court.Info().RightFreeThrowPosition->HasPlayer());
}

// Because p->Cell survives, a caller can free the whole court and then register each player again
// on the cell he stood on.
TEST_F(CourtTest, FreeAllCellsKeepsPlayersCellsAndBusyMarks) {
    Sim::Player* p = f.HomePlayer(2);
    f.Put(p, 8, 8);
    f.Cell(9, 9)->Busy = true;
    Sim::SimulationUtil::FreeAllCells(court);
    for (Sim::CourtCell* cell : court.AllCells())
        EXPECT_FALSE(cell->HasPlayer());
    EXPECT_EQ(p->Cell, f.Cell(8, 8));
    EXPECT_TRUE(f.Cell(9, 9)->Busy);
}

TEST_F(CourtTest, DistancesAndDirections) {
    EXPECT_DOUBLE_EQ(f.Cell(0, 0)->GetDistance(*f.Cell(3, 4)), 5.0);
    Sim::Player* left = f.HomePlayer(0);
    Sim::Player* right = f.AwayPlayer(0);
    f.Put(left, 10, 5);
    f.Put(right, 12, 5);
    EXPECT_TRUE(Sim::SimulationUtil::BehindOf(*left, *right));
    EXPECT_TRUE(Sim::SimulationUtil::BehindOf(*right, *left)) << "each attacks the other's side";
    EXPECT_FALSE(Sim::SimulationUtil::InFrontOf(*left, *right));
    f.Put(right, 10, 7);
    EXPECT_FALSE(Sim::SimulationUtil::InFrontOf(*left, *right)) << "the same column is not in front";
    // The flag makes the comparison strict: at column 10 the right-hand player has column 9 in
    // front of him, and his own column counts only when the flag is false. Rows play no part.
    auto forward = Sim::SimulationUtil::GetForwardCellsPredicate(*right, true);
    EXPECT_TRUE(forward(*f.Cell(9, 0)));
    EXPECT_FALSE(forward(*f.Cell(10, 0)));
    EXPECT_TRUE(Sim::SimulationUtil::GetForwardCellsPredicate(*right, false)(*f.Cell(10, 0)));
    EXPECT_TRUE(Sim::SimulationUtil::GetBackwardCellsPredicate(*left, true)(*f.Cell(9, 19)));
    // A negative result means that the first column lies further back for that side: 20 comes
    // before 10 for the right team, 10 before 20 for the left.
    EXPECT_LT(Sim::SimulationUtil::GetCellComparer(Sim::TeamPlacement::Right)(20, 10), 0);
    EXPECT_LT(Sim::SimulationUtil::GetCellComparer(Sim::TeamPlacement::Left)(10, 20), 0);
}

// The cases sit in pairs on either side of the line. In column 5 rows 3 to 16 are worth two
// points, and rows 2 and 17 three. The right half mirrors the left: the limit at row 6 in column 9
// matches row 13 in column 20.
TEST(ShotZones, ThresholdRowsNearTheBaskets) {
    MatchFixture f;
    struct Case {
        int x, y;
        Sim::ShotKind expected;
    };
    const Case cases[] = {
        {5, 2, Sim::ShotKind::ThreePoints},   {5, 3, Sim::ShotKind::TwoPoints},    {5, 16, Sim::ShotKind::TwoPoints},
        {5, 17, Sim::ShotKind::ThreePoints},  {9, 6, Sim::ShotKind::TwoPoints},    {9, 5, Sim::ShotKind::ThreePoints},
        {12, 10, Sim::ShotKind::ThreePoints}, {20, 13, Sim::ShotKind::TwoPoints},  {20, 14, Sim::ShotKind::ThreePoints},
        {0, 9, Sim::ShotKind::TwoPoints},     {29, 0, Sim::ShotKind::ThreePoints}, {22, 10, Sim::ShotKind::TwoPoints},
        {7, 3, Sim::ShotKind::ThreePoints},   {7, 4, Sim::ShotKind::TwoPoints},    {19, 10, Sim::ShotKind::ThreePoints},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sim::GameUtil::GetShotKind(*f.Cell(c.x, c.y)), c.expected) << c.x << "," << c.y;
}

} // namespace
