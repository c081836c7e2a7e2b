#include "AiFixture.h"

#include "core/simulation/ai/SupportAttackStrategy.h"
#include "core/simulation/ai/TeamStrategyImpl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// A defender's personal foul stops play in the middle of his team's step; a team-mate after him in the list
// then steals the ball, and his steal waits. The referee stops the game and lets it go on as it stood: the
// waiting steal is dropped, and the carrier has the ball again on his own cell, with every player registered
// where he stands.
TEST(Mends, ATipOffAfterADecisionGivesTheBallBackToItsHolderAndEveryPlayerHisCell) {
    AiFixture f(5, false);
    f.fouls.Driver = f.m.Driver;
    f.fouls.Granted.insert(Sim::FoulKind::PersonalDefensive);
    f.m.Home->Info.DefenderTackleSuccess = Core::Percent(100);
    f.m.Driver->TeamStrategyFactory = [&f](Sim::SimulationController&,
                                           Sim::Team* team) -> std::unique_ptr<Sim::TeamStrategy> {
        if (team->IsHomeTeam) return std::make_unique<Sim::TeamStrategyImpl>(team, f.Context());
        return std::make_unique<InertTeamStrategy>(team);
    };
    int decisions = 0;
    f.m.Driver->ScriptedReferee = [&decisions](Sim::FoulEventBase& foul) {
        ++decisions;
        Sim::FoulDecisionOverview decision;
        decision.ResumeKind = Sim::GameResumeKind::TipOff;
        decision.DecisionKind = foul.Ignore();
        return std::optional(decision);
    };
    f.rt.Step();
    f.Park();
    Sim::Player* carrier = f.AwayPlayer(4);
    f.Put(carrier, 5, 9);
    f.Give(carrier);
    // Home player 1 fouls from two cells away; home player 2, ahead of the carrier, steals.
    f.Put(f.HomePlayer(1), 7, 9);
    f.Put(f.HomePlayer(2), 6, 10);
    f.m.Time->Minutes = 5;
    f.m.Driver->StartGame();
    f.offered.clear();
    f.rt.Step();
    std::vector<std::string> kinds;
    for (const Offered& o : f.offered)
        kinds.push_back(o.kind);
    auto foul = std::find(kinds.begin(), kinds.end(), "Foul");
    ASSERT_NE(foul, kinds.end());
    EXPECT_NE(std::find(foul, kinds.end(), "Tackle"), kinds.end()) << "the steal comes after the whistle";
    EXPECT_FALSE(carrier->HasPossession()) << "the steal took the ball from him before it was queued";

    for (int frame = 0; frame < 600 && (decisions == 0 || f.m.Status->GamePaused()); ++frame)
        f.rt.Step();
    ASSERT_EQ(decisions, 1);
    EXPECT_FALSE(f.m.Status->GamePaused());
    EXPECT_TRUE(carrier->HasPossession());
    EXPECT_FALSE(f.HomePlayer(2)->HasPossession());
    EXPECT_EQ(carrier->Cell, f.Cell(5, 9));
    for (int i = 0; i < 5; ++i)
        for (Sim::Player* p : {f.HomePlayer(i), f.AwayPlayer(i)})
            EXPECT_EQ(p->Cell->GetPlayer(), p);
}

// A move offered while play is held waits for play to resume, but its cell is taken from the moment it is
// offered, so that nobody else chooses it meanwhile; a move dropped before it ran gives the cell back.
TEST(Mends, AMoveWaitingForPlayReservesItsCellUntilItRunsOrIsDropped) {
    for (bool dropped : {false, true}) {
        AiFixture f;
        Sim::Player* player = f.HomePlayer(1);
        f.Put(player, 10, 10);
        Sim::SupportAttackStrategy strategy(player, Sim::StepKind::Other, Sim::CourtRect(), f.Context());
        f.m.Status->HoldPlay();
        ASSERT_TRUE(strategy.GetBack(true));
        Offered move = f.TakeOne();
        ASSERT_EQ(move.kind, "Move");
        f.rt.Step();
        EXPECT_TRUE(move.cell->Busy) << "reserved while it waits";
        if (dropped) {
            f.m.Processor->CancelAllEvents();
            EXPECT_FALSE(move.cell->Busy);
            continue;
        }
        f.m.Status->ReleasePlay();
        for (int frame = 0; frame < 60 && !f.m.Processor->IsCompleted(); ++frame)
            f.rt.Step();
        EXPECT_EQ(player->Cell, move.cell);
        EXPECT_FALSE(move.cell->Busy);
    }
}

// A line-up after a basket does not free the court first: a player standing on a spot of the line-up steps
// to the nearest free cell, and every lined-up player leaves his old cell empty.
TEST(Mends, ALineUpNeverPutsTwoPlayersOnOneCell) {
    AiFixture f;
    f.m.Home->SetPossession(true);
    Sim::TeamStrategyImpl home(f.m.Home, f.Context());
    Sim::TeamStrategyImpl away(f.m.Away, f.Context());
    f.Park();
    // An opponent on the home team's defender spot (5, 10) and one on its forward spot (14, 14).
    f.Put(f.AwayPlayer(0), 5, 10);
    f.Put(f.AwayPlayer(1), 14, 14);
    std::vector<Sim::CourtCell*> before;
    for (int i = 0; i < 5; ++i)
        before.push_back(f.HomePlayer(i)->Cell);
    f.m.Home->SetPossession(true);
    home.GenerateStartLineUp(false);
    EXPECT_EQ(f.HomePlayer(1)->Cell, f.Cell(5, 10));
    EXPECT_EQ(f.AwayPlayer(0)->Cell->GetDistance(*f.Cell(5, 10)), 1.0);
    EXPECT_EQ(f.AwayPlayer(1)->Cell->GetDistance(*f.Cell(14, 14)), 1.0);
    std::set<const Sim::CourtCell*> cells;
    for (int i = 0; i < 5; ++i)
        for (Sim::Player* p : {f.HomePlayer(i), f.AwayPlayer(i)}) {
            EXPECT_EQ(p->Cell->GetPlayer(), p);
            EXPECT_TRUE(cells.insert(p->Cell).second) << "two players on one cell";
        }
    for (Sim::CourtCell* cell : before) {
        if (cells.count(cell)) continue;
        EXPECT_FALSE(cell->HasPlayer()) << "an old cell still names its player";
    }
}

} // namespace
