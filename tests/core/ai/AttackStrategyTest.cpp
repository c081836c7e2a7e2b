#include "AiFixture.h"

#include "core/simulation/ai/AttackStrategy.h"
#include "core/simulation/ai/TeamStrategyImpl.h"

#include <gtest/gtest.h>

namespace {

using Core::Percent;
using Sim::AttackStrategy;
using Sim::StepKind;

std::unique_ptr<AttackStrategy> Carrier(AiFixture& f, Sim::Player* player, StepKind kind = StepKind::Other) {
    f.Give(player);
    int index = 0;
    for (; player->Team->Players[std::size_t(index)] != player; ++index) {
    }
    return std::make_unique<AttackStrategy>(
        player, kind, Sim::TeamStrategyImpl::GetPlayerRect(index, player->Team->Placement), f.Context());
}

// Every draw of the carrier's team goes one way.
void SetChances(Sim::Team* team, int pass, int shot, int dribble) {
    Sim::TeamInfo& info = team->Info;
    info.ShortPassSuccess = info.MediumPassSuccess = info.LongPassSuccess = Percent(pass);
    info.ShortRangeShotSuccess = info.MidRangeShotSuccess = info.ThreePointsShotSuccess = Percent(shot);
    info.FreeThrowSuccess = Percent(shot);
    info.DribbleSuccess = Percent(dribble);
    info.PassMistake = Percent(0);
    info.BackCourtPassSuccess = Percent(0);
}

TEST(AttackStrategy, AFreeThrowStepAlwaysShootsAFreeThrow) {
    for (int success : {0, 100})
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            AiFixture f(seed);
            SetChances(f.m.Home, 100, success, 100);
            f.Put(f.HomePlayer(4), 22, 10);
            auto carrier = Carrier(f, f.HomePlayer(4), StepKind::FreeThrow);
            carrier->MakePlayStep();
            Offered shot = f.TakeOne();
            ASSERT_EQ(shot.kind, "Shot");
            EXPECT_EQ(shot.shotKind, Sim::ShotKind::FreeThrow);
            EXPECT_EQ(shot.scored, success == 100);
        }
}

// The first step after a tip-off, a score or a foul line-up always passes, to a team-mate.
TEST(AttackStrategy, TheOpeningStepAlwaysPassesToATeamMate) {
    for (StepKind kind : {StepKind::Start, StepKind::Resume})
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            AiFixture f(seed);
            SetChances(f.m.Home, 0, 0, 0);
            f.Put(f.HomePlayer(4), 14, 10);
            f.Put(f.HomePlayer(3), 14, 5);
            auto carrier = Carrier(f, f.HomePlayer(4), kind);
            carrier->MakePlayStep();
            Offered pass = f.TakeOne();
            ASSERT_EQ(pass.kind, "Pass");
            EXPECT_EQ(pass.target->Team, f.m.Home);
            EXPECT_NE(pass.target, f.HomePlayer(4));
        }
}

// A carrier placed right on the centre column whose team-mates all stand across the line (or are badly hurt)
// has nobody eligible; the opening pass still goes to a team-mate, a fit one when there is one.
TEST(AttackStrategy, AnOpeningPassWithNobodyEligibleFallsBackToTheOtherTeamMates) {
    for (bool allHurt : {false, true})
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            AiFixture f(seed);
            Sim::Player* carrier = f.AwayPlayer(4);
            f.Put(carrier, 15, 10);
            for (int i = 0; i < 4; ++i) {
                f.Put(f.AwayPlayer(i), 20 + i, 4 + 3 * i);
                f.AwayPlayer(i)->Injury = allHurt || i != 2 ? Sim::InjuryKind::Hard : Sim::InjuryKind::None;
            }
            auto strategy = Carrier(f, carrier, StepKind::Start);
            strategy->MakePlayStep();
            Offered pass = f.TakeOne();
            ASSERT_EQ(pass.kind, "Pass");
            EXPECT_EQ(pass.target->Team, f.m.Away);
            if (!allHurt) {
                EXPECT_EQ(pass.target, f.AwayPlayer(2));
            }
        }
}

// Boxed in with nothing to do: the first failed step leaves him two idle counts, the second throws the ball to
// one of the two nearest opponents, whatever the pass-mistake chance.
TEST(AttackStrategy, TwoFailedStepsInARowThrowTheBallToANearOpponent) {
    std::set<int> receivers;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        AiFixture f(seed);
        SetChances(f.m.Home, 100, 0, 0);
        Sim::Player* player = f.HomePlayer(4);
        f.Put(player, 20, 10);
        for (int i = 0; i < 3; ++i)
            f.Put(f.AwayPlayer(i), 21, 9 + i);
        for (int i = 0; i < 4; ++i)
            f.HomePlayer(i)->Injury = Sim::InjuryKind::Hard;
        auto carrier = Carrier(f, player);
        carrier->MakePlayStep();
        EXPECT_TRUE(f.offered.empty());
        EXPECT_EQ(player->IdleTime, 2);
        EXPECT_EQ(player->StepsWithBall, 1);
        carrier->MakePlayStep();
        Offered pass = f.TakeOne();
        ASSERT_EQ(pass.kind, "Pass");
        for (int i = 0; i < 5; ++i)
            if (pass.target == f.AwayPlayer(i)) receivers.insert(i);
    }
    // (21, 10) is nearest; (21, 9) comes before (21, 11) in the opponents' list.
    EXPECT_EQ(receivers, (std::set<int>{0, 1}));
}

// A pass four cells long: the further pass counts it as medium (short limit 3), the close pass as short (5).
TEST(AttackStrategy, TheFurtherPassHasAShorterShortRange) {
    struct Case {
        bool further;
        int shortChance, mediumChance;
        bool made;
    };
    const Case cases[] = {{true, 100, 0, false}, {true, 0, 100, true}, {false, 100, 0, true}, {false, 0, 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.further ? "further" : "close") + " pass, short " + std::to_string(c.shortChance) +
                     ", medium " + std::to_string(c.mediumChance));
        AiFixture f;
        Sim::TeamInfo& info = f.m.Home->Info;
        info.ShortPassSuccess = Percent(c.shortChance);
        info.MediumPassSuccess = Percent(c.mediumChance);
        info.LongPassSuccess = Percent(0);
        f.Put(f.HomePlayer(0), 8, 10);
        f.Put(f.HomePlayer(3), 12, 10);
        for (int i : {1, 2, 4})
            f.HomePlayer(i)->Injury = Sim::InjuryKind::Hard;
        auto carrier = Carrier(f, f.HomePlayer(0));
        bool made = c.further ? carrier->TryPassToAnyFurtherTeamMate(false) : carrier->TryPassToAnyCloseTeamMate();
        EXPECT_EQ(made, c.made);
        if (made) {
            EXPECT_EQ(f.TakeOne().target, f.HomePlayer(3));
        }
    }
}

TEST(AttackStrategy, OnlyADefenderMakesTheFurtherPassAndOnlyToAForward) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        AiFixture f(seed);
        SetChances(f.m.Home, 100, 0, 0);
        for (int i = 0; i < 5; ++i)
            f.Put(f.HomePlayer(i), 6 + 2 * i, 4 + 2 * i);
        auto defender = Carrier(f, f.HomePlayer(1));
        ASSERT_TRUE(defender->TryPassToAnyFurtherTeamMate(false));
        EXPECT_EQ(f.TakeOne().target->Role, Sim::PlayerRole::Forward);
        auto forward = Carrier(f, f.HomePlayer(3));
        EXPECT_FALSE(forward->TryPassToAnyFurtherTeamMate(false));
    }
}

// The centre line lies between columns 14 and 15 for both sides: a pass back over it, towards the basket the
// team defends, is a back-court pass, the right side's cases the mirror images of the left side's.
TEST(AttackStrategy, BackCourtPassesCrossTheCentreLineBackwardsOnEitherSide) {
    struct Case {
        bool home;
        int from, to;
        bool backCourt;
    };
    const Case cases[] = {
        {true, 15, 14, true},  {true, 20, 3, true},    {true, 14, 13, false},  {true, 15, 15, false},
        {false, 14, 15, true}, {false, 9, 26, true},   {false, 15, 16, false}, {false, 14, 14, false},
        {false, 10, 25, true}, {false, 15, 14, false},
    };
    for (const Case& c : cases) {
        AiFixture f;
        Sim::Team* team = c.home ? f.m.Home : f.m.Away;
        f.Put(team->Players[0], c.from, 4);
        f.Put(team->Players[1], c.to, 12);
        auto carrier = Carrier(f, team->Players[0]);
        EXPECT_EQ(carrier->IsBackCourtPass(*team->Players[1]), c.backCourt)
            << (c.home ? "left " : "right ") << c.from << " to " << c.to;
    }
}

TEST(AttackStrategy, ABackCourtPassNeedsTheFoulProvidersLeaveAndIsThenAlwaysMade) {
    for (bool allowed : {false, true}) {
        AiFixture f;
        SetChances(f.m.Home, 0, 0, 0);
        f.m.Home->Info.BackCourtPassSuccess = Percent(100);
        if (allowed) f.fouls.Granted.insert(Sim::FoulKind::BackCourt);
        f.Put(f.HomePlayer(3), 18, 10);
        f.Put(f.HomePlayer(0), 8, 10);
        for (int i : {1, 2, 4})
            f.Put(f.HomePlayer(i), 15 + i, 2);
        auto carrier = Carrier(f, f.HomePlayer(3));
        EXPECT_EQ(carrier->TryBackCourtPass(), allowed);
        EXPECT_EQ(f.fouls.Calls, std::vector<std::string>{"CanGenerateFoul"});
        if (allowed) {
            EXPECT_EQ(f.TakeOne().target, f.HomePlayer(0));
        }
    }
}

// A forward at the front edge of his area next to the basket always shoots; it scores only while scoring is
// allowed: not in the first or last 30 s of a period, not with a foul in the pipeline or anybody badly hurt.
TEST(AttackStrategy, AShotAtTheBasketScoresOnlyWhileScoringIsAllowed) {
    struct Case {
        const char* name;
        int minutes, seconds;
        bool foulQueued, hardInjury;
        bool scored;
    };
    const Case cases[] = {
        {"mid-period", 5, 0, false, false, true},      {"first 30 s", 0, 30, false, false, false},
        {"just after", 0, 31, false, false, true},     {"last 30 s", 11, 30, false, false, true},
        {"at the buzzer", 11, 59, false, false, true}, {"foul in the pipeline", 5, 0, true, false, false},
        {"a hard injury", 5, 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AiFixture f;
        SetChances(f.m.Home, 0, 100, 0);
        f.m.Time->Minutes = c.minutes;
        f.m.Time->Seconds = c.seconds;
        if (c.foulQueued) {
            f.m.Status->HoldPlay();
            f.m.Processor->ProcessEvent(
                std::make_shared<TestFoul>(Sim::FoulKind::Travelling, f.Cell(3, 3), f.m.Status));
            f.m.Status->ReleasePlay();
            f.offered.clear();
        }
        if (c.hardInjury) f.AwayPlayer(0)->Injury = Sim::InjuryKind::Hard;
        Sim::Player* forward = f.HomePlayer(3);
        f.Put(forward, 29, 9);
        auto carrier = Carrier(f, forward);
        forward->StepsWithBall = 1;
        carrier->MakePlayStep();
        Offered shot = f.TakeOne();
        ASSERT_EQ(shot.kind, "Shot");
        EXPECT_EQ(shot.shotKind, Sim::ShotKind::TwoPoints);
        EXPECT_EQ(shot.scored, c.scored);
        EXPECT_FALSE(forward->HasPossession());
    }
}

TEST(AttackStrategy, TheReboundGoesToThePlayerNearestTheBasketOfEitherTeam) {
    AiFixture f;
    f.Put(f.HomePlayer(4), 22, 9);
    f.Put(f.AwayPlayer(2), 26, 11);
    f.Put(f.HomePlayer(3), 26, 7);
    f.AwayPlayer(2)->Injury = Sim::InjuryKind::Hard;
    auto carrier = Carrier(f, f.HomePlayer(4));
    // (26, 11) and (25, 7) are both 2.83 from (28, 9); the carrier's team comes first on a tie.
    EXPECT_EQ(carrier->GetReboundPlayer(), f.HomePlayer(3));
    f.Put(f.AwayPlayer(2), 26, 10);
    EXPECT_EQ(carrier->GetReboundPlayer(), f.AwayPlayer(2));
    EXPECT_TRUE(carrier->IsReboundPossible());
    f.AwayPlayer(2)->Injury = Sim::InjuryKind::Light;
    f.Put(f.HomePlayer(3), 20, 7);
    EXPECT_FALSE(carrier->IsReboundPossible());
}

TEST(AttackStrategy, AsksForTheOffensiveFoulsOfAnAdjacentDefenderOnly) {
    for (int dx : {1, 2}) {
        AiFixture f;
        f.fouls.Granted.insert(Sim::FoulKind::TechnicalOffensive);
        f.Put(f.HomePlayer(3), 18, 10);
        f.Put(f.AwayPlayer(1), 18 + dx, 11);
        auto carrier = Carrier(f, f.HomePlayer(3));
        EXPECT_EQ(carrier->TryOffensiveFoul(), dx == 1);
        using Calls = std::vector<std::string>;
        EXPECT_EQ(f.fouls.Calls, (dx == 1 ? Calls{"Offensive", "TechnicalOffensive"} : Calls{}));
    }
}

} // namespace
