/*
 * Exercises the moves and tests that player strategies share, through a NoneStrategy built for a
 * player on a court laid out by hand. The fixture records in `offered` the events a call puts
 * forward, so a result is read there, from the returned cell or from the return value. Tests that
 * ask over and over hold play first, then clear the record and cancel the queue after a call, so
 * that one answer does not influence the next.
 */
#include "AiFixture.h"

#include "core/simulation/ai/NoneStrategy.h"
#include "core/simulation/fouls/InjuryProvider.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Sim::CourtRect;
using Sim::NoneStrategy;

// Answers with the kind set by the test and counts the questions, which tells a player who was not
// even considered for an injury from one who was asked about and drew none.
class FixedInjury : public Sim::InjuryProvider {
public:
    Sim::InjuryKind Kind = Sim::InjuryKind::Light;
    int Asked = 0;
    Sim::InjuryKind ProvideInjury(Sim::Player*) override {
        ++Asked;
        return Kind;
    }
};

// A null cell becomes (-1, -1), which is off the court, so a table can expect "no cell" with the
// same comparison as a real one.
std::pair<int, int> At(const Sim::CourtCell* cell) {
    return cell ? std::pair{cell->X, cell->Y} : std::pair{-1, -1};
}

// A free player has nothing on, and nothing on the way to, the cells ahead of him; level and behind do not count.
TEST(PlayerStrategyBase, AFreePlayerHasNothingAheadOfHim) {
    // The offset is counted from the player on (10, 10). The blocked cell is either reserved
    // through its Busy flag or taken by a standing player; `free` is the expected answer.
    struct Case {
        bool home;
        int dx, dy;
        bool busy;
        bool free;
    };
    // Ahead is a growing column for the left team and a falling one for the right: an obstacle at
    // dx = 1 blocks the home player, but is behind the away player and leaves him free.
    const Case cases[] = {
        {true, 1, 0, false, false},   {true, 1, 1, true, false},   {true, 1, -1, false, false},
        {true, 0, 1, false, true},    {true, -1, 0, true, true},   {true, -1, 1, false, true},
        {false, -1, 0, false, false}, {false, -1, 1, true, false}, {false, 1, 0, false, true},
        {false, 0, -1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.home ? "left" : "right") + " team, " + std::to_string(c.dx) + "," +
                     std::to_string(c.dy) + (c.busy ? " busy" : " taken"));
        // A new court for each case, so that no reservation or blocker is left over from the case
        // before.
        AiFixture f;
        Sim::Player* player = c.home ? f.HomePlayer(1) : f.AwayPlayer(1);
        f.Put(player, 10, 10);
        NoneStrategy strategy(player, Sim::StepKind::Other, CourtRect(), f.Context());
        // He is free before the obstacle appears, so a changed answer below comes from the
        // obstacle alone.
        EXPECT_TRUE(strategy.IsFree(*player));
        Sim::CourtCell* cell = f.Cell(10 + c.dx, 10 + c.dy);
        // The standing blocker is away player 4 in both directions: an opponent to the home
        // player, a team-mate to the away player. Both kinds block.
        if (c.busy)
            cell->Busy = true;
        else
            f.Put(f.AwayPlayer(4), cell->X, cell->Y);
        EXPECT_EQ(strategy.IsFree(*player), c.free);
    }
}

TEST(PlayerStrategyBase, WithoutForceGettingBackStaysInAboutFortyOneCallsInAHundredAndOne) {
    AiFixture f;
    Sim::Player* player = f.HomePlayer(1);
    f.Put(player, 10, 10);
    NoneStrategy strategy(player, Sim::StepKind::Other, CourtRect(), f.Context());
    // Queued moves wait while play is held, so the court stays as it is from one call to the next.
    f.m.Status->HoldPlay();
    constexpr int Calls = 3000;
    int stays = 0;
    for (int i = 0; i < Calls; ++i) {
        // The call returns true even when he stays, so a stay shows only as an empty record.
        ASSERT_TRUE(strategy.GetBack(false));
        stays += f.offered.empty() ? 1 : 0;
        if (!f.offered.empty()) {
            EXPECT_LE(f.offered.back().cell->X, 10) << "never ahead";
        }
        f.offered.clear();
        // Cancelling gives back the cell that the waiting move had reserved; otherwise the cells
        // behind him would stay busy and the later calls would choose from fewer.
        f.m.Processor->CancelAllEvents();
        f.m.Processor->RemoveCompletedEvents();
    }
    // Four standard deviations, with 0.25 as the largest variance a yes-or-no draw can have. For
    // 3000 calls the margin is about 0.037 around 0.406, so 1109 to 1327 stays pass.
    EXPECT_NEAR(double(stays) / Calls, 41.0 / 101, 4 * std::sqrt(0.25 / Calls));
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(strategy.GetBack(true));
        EXPECT_EQ(f.offered.size(), 1u) << "with force he always moves";
        f.offered.clear();
        f.m.Processor->CancelAllEvents();
        f.m.Processor->RemoveCompletedEvents();
    }
}

TEST(PlayerStrategyBase, GettingBackHeadsForHisOwnRowAndKeepsAForwardAheadOfHisDefenders) {
    AiFixture f;
    Sim::Player* forward = f.HomePlayer(3);
    f.Put(forward, 12, 14);
    NoneStrategy strategy(forward, Sim::StepKind::Other, CourtRect(), f.Context());
    // Set by hand, so that his own row is 10 wherever he stood when the strategy was made. From
    // row 12 the way home is therefore through row 11.
    strategy.OriginalPositionY = 10;
    f.Put(forward, 12, 12);
    // Without force a forward keeps ahead of his defenders: with one in column 11 he may only step sideways.
    f.Put(f.HomePlayer(0), 11, 2);
    f.m.Status->HoldPlay();
    // An unforced call may leave him standing, so it is repeated until a move is offered.
    for (int i = 0; i < 40 && f.offered.empty(); ++i)
        strategy.GetBack(false);
    ASSERT_EQ(f.offered.size(), 1u);
    EXPECT_EQ(At(f.offered[0].cell), std::pair(12, 11));
    f.offered.clear();
    // Force lifts the rule: he steps back into column 11, level with his defender, and still one
    // row nearer to row 10.
    EXPECT_TRUE(strategy.GetBack(true));
    ASSERT_EQ(f.offered.size(), 1u);
    EXPECT_EQ(At(f.offered[0].cell), std::pair(11, 11));
}

TEST(PlayerStrategyBase, TheForwardCellAvoidsCrowdsAndKeepsNeighbourOrderOnATie) {
    // An expected (-1, -1) means that no cell qualifies.
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> others;
        std::pair<int, int> expected;
    };
    // A left player on (10, 10) who started on row 10, far from the basket: (11, 10) is the best row, then
    // (11, 9) and (11, 11); the player himself neighbours all three.
    const Case cases[] = {
        {"nobody around", {}, {11, 10}},
        {"a crowd above", {{12, 11}}, {11, 9}},
        {"a crowd below", {{12, 9}}, {11, 11}},
        {"crowds on both sides of the row, a tie below and above", {{12, 9}, {12, 11}}, {11, 9}},
        {"the best row taken", {{11, 10}}, {11, 9}},
        {"all ahead taken, level is allowed", {{11, 9}, {11, 10}, {11, 11}}, {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AiFixture f;
        Sim::Player* player = f.HomePlayer(2);
        f.Put(player, 10, 10);
        NoneStrategy strategy(player, Sim::StepKind::Other, CourtRect(), f.Context());
        // Example of the crowd count: an opponent on (12, 11) neighbours (11, 10) and (11, 11) but
        // not (11, 9), so (11, 9) wins. With another on (12, 9), the middle cell has two such
        // neighbours and the outer ones have one each, and the tie goes to (11, 9).
        for (std::size_t i = 0; i < c.others.size(); ++i)
            f.Put(f.AwayPlayer(int(i)), c.others[i].first, c.others[i].second);
        EXPECT_EQ(At(strategy.GetForwardCellToMove(true, false)), c.expected);
    }
    AiFixture f;
    Sim::Player* player = f.HomePlayer(2);
    f.Put(player, 10, 10);
    NoneStrategy strategy(player, Sim::StepKind::Other, CourtRect(), f.Context());
    // Fills all three cells ahead, which leaves only the level cells (10, 9) and (10, 11) to
    // choose from below.
    for (int i = 0; i < 3; ++i)
        f.Put(f.AwayPlayer(i), 11, 9 + i);
    // Level cells qualify when not strict; the area check keeps to the area.
    EXPECT_EQ(At(strategy.GetForwardCellToMove(false, false)), std::pair(10, 9));
    // The area begins at row 10, so (10, 9), the choice without the check, drops out and (10, 11)
    // is left.
    EXPECT_EQ(At(strategy.GetForwardCellToMove(false, true, CourtRect(0, 29, 10, 19))), std::pair(10, 11));
    // Near the basket the basket's row is preferred over his own.
    f.Put(player, 24, 14);
    // The three blockers go to the far end, where they cannot count as a crowd around the new
    // position.
    f.Put(f.AwayPlayer(0), 0, 0);
    f.Put(f.AwayPlayer(1), 0, 2);
    f.Put(f.AwayPlayer(2), 0, 4);
    EXPECT_EQ(At(strategy.GetForwardCellToMove(true, false)), std::pair(25, 13));
}

TEST(PlayerStrategyBase, DefendersStayBehindTheirForwardsAndForwardsAheadOfTheirDefenders) {
    struct Case {
        bool home;
        int forwardX, defenderX, cellX;
        bool defenderMayGo, forwardMayGo;
    };
    // The limit itself is forbidden. With left forwards in column 12 and defenders in column 6, a
    // defender may go up to column 11 and a forward back to column 7. The right team's cases are
    // the same columns mirrored, 29 - x.
    const Case cases[] = {
        {true, 12, 6, 11, true, true},    {true, 12, 6, 12, false, true},  {true, 12, 6, 6, true, false},
        {true, 12, 6, 7, true, true},     {false, 17, 23, 18, true, true}, {false, 17, 23, 17, false, true},
        {false, 17, 23, 23, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.home ? "left" : "right") + " team, cell column " + std::to_string(c.cellX));
        AiFixture f;
        Sim::Team* team = c.home ? f.m.Home : f.m.Away;
        // The players stand on rows 2, 5, 8, 11 and 14, so the cells asked about on row 9 are
        // empty in every case.
        for (int i = 0; i < 5; ++i)
            f.Put(team->Players[std::size_t(i)], i < 3 ? c.defenderX : c.forwardX, 2 + 3 * i);
        NoneStrategy defender(team->Players[0], Sim::StepKind::Other, CourtRect(), f.Context());
        NoneStrategy forward(team->Players[3], Sim::StepKind::Other, CourtRect(), f.Context());
        EXPECT_EQ(defender.CanMoveForward(*f.Cell(c.cellX, 9)), c.defenderMayGo);
        EXPECT_EQ(forward.CanMoveBack(*f.Cell(c.cellX, 9)), c.forwardMayGo);
        // The rules bind only their own role.
        EXPECT_TRUE(defender.CanMoveBack(*f.Cell(c.cellX, 9)));
        EXPECT_TRUE(forward.CanMoveForward(*f.Cell(c.cellX, 9)));
    }
}

TEST(PlayerStrategyBase, BackToTheAreaOnlyFromOutsideAndTowardsItsMiddle) {
    AiFixture f;
    Sim::Player* player = f.HomePlayer(0);
    CourtRect rect(1, 8, 0, 7);
    NoneStrategy strategy(player, Sim::StepKind::Other, rect, f.Context());
    // Two opposite corners and an inner cell: the bounds of the area belong to it.
    for (auto [x, y] : {std::pair{8, 7}, {1, 0}, {4, 4}}) {
        f.Put(player, x, y);
        EXPECT_FALSE(strategy.TryBackToRect()) << x << "," << y << " is inside";
    }
    EXPECT_TRUE(f.offered.empty());
    // From (12, 10) the nearest cells to the middle (4, 3) are (11, 9), (11, 10) and (12, 9).
    std::set<std::pair<int, int>> targets;
    f.m.Status->HoldPlay();
    for (int i = 0; i < 60; ++i) {
        f.Put(player, 12, 10);
        ASSERT_TRUE(strategy.TryBackToRect());
        targets.insert(At(f.TakeOne().cell));
        f.m.Processor->CancelAllEvents();
        f.m.Processor->RemoveCompletedEvents();
    }
    // Squared distances to (4, 3) are 85, 98 and 100 for these cells and 113 for (12, 10), where
    // he stands. Equality of the sets also demands that each of the three comes up at least once
    // in the sixty rounds.
    EXPECT_EQ(targets, (std::set<std::pair<int, int>>{{11, 9}, {11, 10}, {12, 9}}));
}

TEST(PlayerStrategyBase, StepsAwayOnlyFromAnAdjacentTeamMate) {
    AiFixture f;
    Sim::Player* player = f.HomePlayer(3);
    f.Put(player, 15, 10);
    NoneStrategy strategy(player, Sim::StepKind::Other, CourtRect(6, 29, 0, 19), f.Context());
    // The neighbour on (16, 10) is an opponent and the team-mate on (17, 10) is two columns away,
    // so neither makes him move.
    f.Put(f.AwayPlayer(0), 16, 10);
    f.Put(f.HomePlayer(4), 17, 10);
    EXPECT_FALSE(strategy.TryMoveAwayFromCloseTeamMate(Sim::PlayerStrategyBase::CellTest::Any));
    EXPECT_TRUE(f.offered.empty());
    // A side neighbour counts before a diagonal one; the farthest free cell from him wins.
    f.Put(f.HomePlayer(4), 16, 11);
    f.Put(f.HomePlayer(2), 15, 11);
    EXPECT_TRUE(strategy.TryMoveAwayFromCloseTeamMate(Sim::PlayerStrategyBase::CellTest::Any));
    // Seen from the team-mate on (15, 11), the squared distance is 5 for both (14, 9) and (16, 9)
    // and 4 for (15, 9). Of the two equal cells the one in the lower column is taken.
    EXPECT_EQ(At(f.TakeOne().cell), std::pair(14, 9));
}

TEST(PlayerStrategyBase, AnInjuryComesOnlyToAFreeUninjuredPlayer) {
    AiFixture f;
    FixedInjury injuries;
    Sim::MatchContext context = f.Context();
    // The context keeps a pointer, so the provider must outlive the strategy; it is declared first
    // for that reason to hold.
    context.Injuries = &injuries;
    Sim::Player* player = f.HomePlayer(1);
    f.Put(player, 10, 10);
    NoneStrategy strategy(player, Sim::StepKind::Other, CourtRect(), context);
    // A reserved cell ahead means he is not free, and the provider must not even be asked.
    f.Cell(11, 10)->Busy = true;
    EXPECT_FALSE(strategy.TryInjury());
    EXPECT_EQ(injuries.Asked, 0);
    f.Cell(11, 10)->Busy = false;
    EXPECT_TRUE(strategy.TryInjury());
    EXPECT_EQ(player->Injury, Sim::InjuryKind::Light);
    // He is already injured now. The count of 1 below shows that this call ended before it reached
    // the provider.
    EXPECT_FALSE(strategy.TryInjury());
    EXPECT_EQ(injuries.Asked, 1);
    // With the injury cleared he qualifies again, but a provider that answers None makes the call
    // return false.
    injuries.Kind = Sim::InjuryKind::None;
    player->Injury = Sim::InjuryKind::None;
    EXPECT_FALSE(strategy.TryInjury());
}

} // namespace
