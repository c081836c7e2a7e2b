#include "AiFixture.h"

#include "core/simulation/ai/DefendStrategy.h"
#include "core/simulation/ai/SupportAttackStrategy.h"
#include "core/simulation/ai/TeamStrategyImpl.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;
using Core::Percent;
using Sim::DefendStrategy;
using Sim::StepKind;
using Sim::TeamStrategyImpl;

// A defender of the home team (placed left, defending the basket at (1, 9)) with his table's areas.
std::unique_ptr<DefendStrategy> Defender(AiFixture& f, int index, Sim::Player* cover = nullptr) {
    Sim::Player* player = f.HomePlayer(index);
    Sim::CourtRect rect = TeamStrategyImpl::GetPlayerRect(index, Sim::TeamPlacement::Left);
    return std::make_unique<DefendStrategy>(
        player, cover ? cover : f.AwayPlayer(TeamStrategyImpl::GetMarkedOpponentIndex(index)), StepKind::Other, rect,
        TeamStrategyImpl::GetDefendRect(rect, player->Role, Sim::TeamPlacement::Left), f.Context());
}

void NoSteals(Sim::Team* team) {
    team->Info.DefenderTackleSuccess = Percent(0);
    team->Info.ForwardTackleSuccess = Percent(0);
}

TEST(DefendStrategy, AHardInjuryKeepsDefenderAndSupporterStill) {
    AiFixture f;
    f.Put(f.HomePlayer(1), 4, 9);
    f.Put(f.AwayPlayer(4), 5, 9);
    f.Give(f.AwayPlayer(4));
    f.HomePlayer(1)->Injury = Sim::InjuryKind::Hard;
    f.AwayPlayer(3)->Injury = Sim::InjuryKind::Hard;
    f.Put(f.AwayPlayer(3), 9, 3);
    auto defender = Defender(f, 1);
    Sim::SupportAttackStrategy supporter(f.AwayPlayer(3), StepKind::Other,
                                         TeamStrategyImpl::GetPlayerRect(3, Sim::TeamPlacement::Right), f.Context());
    for (int step = 0; step < 20; ++step) {
        defender->MakePlayStep();
        supporter.MakePlayStep();
    }
    EXPECT_TRUE(f.offered.empty());
    EXPECT_TRUE(f.fouls.Calls.empty());
}

TEST(DefendStrategy, OutsideHisAreaHeGoesBackBeforeAnythingElse) {
    AiFixture f;
    f.Put(f.HomePlayer(1), 12, 9);
    f.Put(f.AwayPlayer(4), 11, 9);
    f.Give(f.AwayPlayer(4));
    auto defender = Defender(f, 1);
    defender->MakePlayStep();
    Offered move = f.TakeOne();
    ASSERT_EQ(move.kind, "Move");
    // One of the three free neighbours nearest the area's middle (4, 10).
    std::set<std::pair<int, int>> nearest = {{11, 10}, {11, 8}, {12, 10}};
    EXPECT_TRUE(nearest.count({move.cell->X, move.cell->Y})) << move.cell->X << "," << move.cell->Y;
    EXPECT_TRUE(f.fouls.Calls.empty());
}

// Next to the carrier in front of his own basket a defender asks for a fight, a technical foul and a shooting
// foul, tries to steal, then asks for a personal foul; a granted situation ends his step.
TEST(DefendStrategy, AsksForTheFoulSituationsInOrderBeforeAndAfterTheSteal) {
    struct Case {
        Sim::FoulKind granted;
        Calls calls;
    };
    const Case cases[] = {
        {Sim::FoulKind::Injury, {"Fight", "Technical", "Shooting", "PersonalDefensive"}},
        {Sim::FoulKind::Fight, {"Fight"}},
        {Sim::FoulKind::TechnicalDefensive, {"Fight", "Technical"}},
        {Sim::FoulKind::PersonalShootingFoul, {"Fight", "Technical", "Shooting"}},
        {Sim::FoulKind::PersonalDefensive, {"Fight", "Technical", "Shooting", "PersonalDefensive"}},
    };
    for (const Case& c : cases) {
        AiFixture f;
        NoSteals(f.m.Home);
        f.fouls.Granted.insert(c.granted);
        f.Put(f.HomePlayer(1), 5, 9);
        f.Put(f.AwayPlayer(4), 4, 10);
        f.Give(f.AwayPlayer(4));
        Defender(f, 1)->MakePlayStep();
        EXPECT_EQ(f.fouls.Calls, c.calls);
        if (c.granted != Sim::FoulKind::Injury) {
            EXPECT_EQ(f.TakeOne().kind, "Foul");
        }
    }
}

// A personal foul reaches an opponent two cells away; a fight and a shooting foul need a neighbour. The
// shooting foul needs the defender within ten cells of his own basket.
TEST(DefendStrategy, EachSituationHasItsReach) {
    struct Case {
        int defenderX, dx, dy;
        Calls calls;
    };
    const Case cases[] = {
        {5, -1, 1, {"Fight", "Technical", "Shooting", "PersonalDefensive"}},
        {5, -2, 0, {"Technical", "PersonalDefensive"}},
        {5, 0, 2, {"Technical", "PersonalDefensive"}},
        {5, -2, 2, {"Technical"}},
        {12, -1, 0, {"Fight", "Technical", "PersonalDefensive"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("defender on column " + std::to_string(c.defenderX) + ", carrier " + std::to_string(c.dx) + "," +
                     std::to_string(c.dy) + " away");
        AiFixture f;
        NoSteals(f.m.Home);
        f.m.Home->Info.DefenderFastMoveSuccess = Percent(0);
        // A forward's area reaches column 15, so the defender on column 12 is at home there.
        int index = c.defenderX > 8 ? 3 : 1;
        f.Put(f.HomePlayer(index), c.defenderX, 9);
        f.Put(f.AwayPlayer(4), c.defenderX + c.dx, 9 + c.dy);
        f.Give(f.AwayPlayer(4));
        Defender(f, index)->MakePlayStep();
        EXPECT_EQ(f.fouls.Calls, c.calls);
    }
}

TEST(DefendStrategy, StealsOnlyFromAheadOfTheCarrier) {
    struct Case {
        int carrierX, carrierY;
        bool steal;
    };
    // The home defender on (6, 9) attacks to the right: he is ahead of a carrier in column 5 only.
    const Case cases[] = {{5, 9, true}, {5, 10, true}, {6, 10, false}, {7, 8, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("carrier on " + std::to_string(c.carrierX) + "," + std::to_string(c.carrierY));
        AiFixture f;
        f.m.Home->Info.DefenderTackleSuccess = Percent(100);
        f.Put(f.HomePlayer(1), 6, 9);
        f.Put(f.AwayPlayer(4), c.carrierX, c.carrierY);
        f.Give(f.AwayPlayer(4));
        Defender(f, 1)->MakePlayStep();
        bool stole = false;
        for (const Offered& o : f.offered)
            stole = stole || o.kind == "Tackle";
        EXPECT_EQ(stole, c.steal);
        EXPECT_EQ(f.HomePlayer(1)->HasPossession(), c.steal);
    }
}

TEST(DefendStrategy, AFastMoveCoversAFreeCarrierTwoCellsAtOnce) {
    for (int fast : {0, 100}) {
        AiFixture f;
        NoSteals(f.m.Home);
        f.m.Home->Info.DefenderFastMoveSuccess = Percent(fast);
        f.Put(f.HomePlayer(1), 2, 9);
        f.Put(f.AwayPlayer(4), 6, 9);
        f.Give(f.AwayPlayer(4));
        Defender(f, 1)->MakePlayStep();
        Offered move = f.TakeOne();
        ASSERT_EQ(move.kind, "Move");
        EXPECT_EQ(move.cell->X, fast ? 4 : 3);
        EXPECT_EQ(move.cell->Y, 9);
    }
}

TEST(DefendStrategy, MarksHisOwnManWhenTheCarrierIsOutOfReach) {
    AiFixture f;
    f.m.Home->Info.DefenderFastMoveSuccess = Percent(0);
    // Home player 1 marks away player 1; the carrier stands outside the defensive area (columns 1 to 8).
    f.Put(f.HomePlayer(1), 3, 9);
    f.Put(f.AwayPlayer(1), 6, 12);
    f.Put(f.AwayPlayer(4), 14, 9);
    f.Give(f.AwayPlayer(4));
    Defender(f, 1)->MakePlayStep();
    Offered move = f.TakeOne();
    ASSERT_EQ(move.kind, "Move");
    EXPECT_EQ(move.cell->X, 4);
    EXPECT_EQ(move.cell->Y, 10);
}

// Further than six columns ahead of his carrier a supporting player drifts back or stays; never on.
TEST(SupportAttackStrategy, FarAheadOfTheBallHeDriftsBackOrStays) {
    int stays = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        AiFixture f(seed);
        f.Put(f.HomePlayer(0), 6, 5);
        f.Give(f.HomePlayer(0));
        f.Put(f.HomePlayer(3), 13, 5);
        Sim::SupportAttackStrategy support(f.HomePlayer(3), StepKind::Other,
                                           TeamStrategyImpl::GetPlayerRect(3, Sim::TeamPlacement::Left), f.Context());
        EXPECT_TRUE(support.IsTooFarFromBall());
        support.MakePlayStep();
        if (f.offered.empty()) {
            ++stays;
            continue;
        }
        EXPECT_LE(f.TakeOne().cell->X, 13);
    }
    EXPECT_GT(stays, 5);
    EXPECT_LT(stays, 35);
    // Six columns ahead is near enough: he moves on.
    AiFixture f;
    f.Put(f.HomePlayer(0), 7, 5);
    f.Give(f.HomePlayer(0));
    f.Put(f.HomePlayer(3), 13, 5);
    Sim::SupportAttackStrategy support(f.HomePlayer(3), StepKind::Other,
                                       TeamStrategyImpl::GetPlayerRect(3, Sim::TeamPlacement::Left), f.Context());
    EXPECT_FALSE(support.IsTooFarFromBall());
    support.MakePlayStep();
    EXPECT_EQ(f.TakeOne().cell->X, 14);
}

} // namespace
