/*
 * Checks how a team strategy divides the court, hands out player strategies, lines its players up
 * and decides when to remake the strategies. The usual path is MakeStrategies, which gives one
 * team the ball and builds both strategies, then a line-up called on each, then a look at the
 * cells, the carrier and the step kind. Possession has to be set before a line-up, because the
 * placing depends on which team has the ball. Results that are drawn at random are covered by
 * several seeds or by many runs with a margin.
 */
#include "AiFixture.h"

#include "core/simulation/ai/AttackStrategy.h"
#include "core/simulation/ai/DefendStrategy.h"
#include "core/simulation/ai/SupportAttackStrategy.h"
#include "core/simulation/ai/TeamStrategyImpl.h"
#include "core/simulation/teams/Coach.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

namespace {

using Sim::CourtRect;
using Sim::TeamPlacement;
using Sim::TeamStrategyImpl;

// Lives in this unnamed namespace, where the lookup inside the gtest templates does not find it.
// The tests therefore write the comparison out in EXPECT_TRUE instead of using EXPECT_EQ on two
// areas.
bool operator==(const CourtRect& a, const CourtRect& b) {
    return a.XMin == b.XMin && a.XMax == b.XMax && a.YMin == b.YMin && a.YMax == b.YMax;
}

// Gives a failed comparison readable bounds, since EXPECT_TRUE by itself reports only that the
// condition was false.
std::string Text(const CourtRect& r) {
    return std::to_string(r.XMin) + "-" + std::to_string(r.XMax) + " x " + std::to_string(r.YMin) + "-" +
           std::to_string(r.YMax);
}

// The player must stand on a cell; there is no answer for one who is off the court.
std::pair<int, int> At(const Sim::Player* player) {
    return {player->Cell->X, player->Cell->Y};
}

// Every player stands on his own cell, and every occupied cell holds the player who stands there.
void ExpectCellsMatchPlayers(const AiFixture& f) {
    std::set<std::pair<int, int>> taken;
    for (int i = 0; i < 5; ++i)
        for (Sim::Player* p : {f.HomePlayer(i), f.AwayPlayer(i)}) {
            // A fatal failure leaves only this helper, not the test that called it, but it keeps
            // the lines below from following a null cell.
            ASSERT_NE(p->Cell, nullptr);
            EXPECT_EQ(p->Cell->GetPlayer(), p) << "player " << i << " at " << p->Cell->X << "," << p->Cell->Y;
            // insert reports false for a pair already in the set, which is how a second player on
            // the same cell is caught.
            EXPECT_TRUE(taken.insert(At(p)).second) << "two players on " << p->Cell->X << "," << p->Cell->Y;
        }
    // The loop above starts from the players and cannot see a cell they have left. This one starts
    // from the cells, so it finds one that still names a player who now stands elsewhere.
    int occupied = 0;
    for (Sim::CourtCell* cell : f.m.Court->AllCells())
        if (cell->HasPlayer()) {
            ++occupied;
            EXPECT_EQ(cell->GetPlayer()->Cell, cell) << "a ghost on " << cell->X << "," << cell->Y;
        }
    // Two teams of five, one cell each.
    EXPECT_EQ(occupied, 10);
}

// Owns both strategies, which are built from the fixture's context. The tests declare the pair
// after the fixture, so it is destroyed first.
struct TeamPair {
    std::unique_ptr<TeamStrategyImpl> home;
    std::unique_ptr<TeamStrategyImpl> away;
};

// Both team strategies, made as the driver makes them at the start of a match (home first) once `withBall`
// holds the ball.
TeamPair MakeStrategies(AiFixture& f, Sim::Team* withBall) {
    // Clears the cells before the constructors line the players up, so that nobody's earlier place
    // is in the way.
    Sim::SimulationUtil::FreeAllCells(*f.m.Court);
    // Must come before the constructors: they already choose between attacking and defending
    // strategies by who has the ball.
    withBall->SetPossession(true);
    TeamPair pair;
    pair.home = std::make_unique<TeamStrategyImpl>(f.m.Home, f.Context());
    pair.away = std::make_unique<TeamStrategyImpl>(f.m.Away, f.Context());
    return pair;
}

TEST(TeamStrategyTables, AreasMarksAndDefensiveAreasForBothSides) {
    struct Row {
        int index;
        CourtRect left, leftDefend, right, rightDefend;
        int marks;
    };
    // The right side is the left one mirrored in the columns, 29 - x, with the same rows: 0-22
    // becomes 7-29, and the defensive 1-8 becomes 21-28. Marking works in pairs: 0 and 3 mark each
    // other, so do 2 and 4, and 1 marks the opposing 1.
    const Row rows[] = {
        {0, {0, 22, 0, 7}, {1, 8, 0, 7}, {7, 29, 0, 7}, {21, 28, 0, 7}, 3},
        {1, {0, 22, 7, 14}, {1, 8, 7, 14}, {7, 29, 7, 14}, {21, 28, 7, 14}, 1},
        {2, {0, 22, 5, 19}, {1, 8, 5, 19}, {7, 29, 5, 19}, {21, 28, 5, 19}, 4},
        {3, {6, 29, 0, 10}, {8, 15, 0, 10}, {0, 23, 0, 10}, {14, 21, 0, 10}, 0},
        {4, {6, 29, 10, 19}, {8, 15, 10, 19}, {0, 23, 10, 19}, {14, 21, 10, 19}, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("player " + std::to_string(row.index));
        // The first three places in the list are defenders and the last two forwards, on both
        // sides.
        Sim::PlayerRole role = row.index < 3 ? Sim::PlayerRole::Defender : Sim::PlayerRole::Forward;
        CourtRect left = TeamStrategyImpl::GetPlayerRect(row.index, TeamPlacement::Left);
        CourtRect right = TeamStrategyImpl::GetPlayerRect(row.index, TeamPlacement::Right);
        EXPECT_TRUE(left == row.left) << Text(left);
        EXPECT_TRUE(right == row.right) << Text(right);
        EXPECT_TRUE(TeamStrategyImpl::GetDefendRect(left, role, TeamPlacement::Left) == row.leftDefend);
        EXPECT_TRUE(TeamStrategyImpl::GetDefendRect(right, role, TeamPlacement::Right) == row.rightDefend);
        EXPECT_EQ(TeamStrategyImpl::GetMarkedOpponentIndex(row.index), row.marks);
    }
    // A team has the indices 0 to 4, so 5 is the first one out of range; it must throw and not
    // return some default area.
    EXPECT_THROW(TeamStrategyImpl::GetPlayerRect(5, TeamPlacement::Left), std::out_of_range);
}

// The strategies a new team strategy hands out: roles, areas, marks and the kind that fits each player.
TEST(TeamStrategy, GivesEveryPlayerHisRoleAreaMarkAndStrategy) {
    // Both directions are played, so that each team is checked once as the attack and once as the
    // defence.
    for (bool homeHasBall : {true, false}) {
        SCOPED_TRACE(homeHasBall ? "home (left) has the ball" : "away (right) has the ball");
        AiFixture f;
        TeamPair pair = MakeStrategies(f, homeHasBall ? f.m.Home : f.m.Away);
        Sim::Team* attack = homeHasBall ? f.m.Home : f.m.Away;
        Sim::Team* defence = homeHasBall ? f.m.Away : f.m.Home;
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE("player " + std::to_string(i));
            Sim::PlayerRole role = i < 3 ? Sim::PlayerRole::Defender : Sim::PlayerRole::Forward;
            Sim::Player* attacker = attack->Players[std::size_t(i)];
            Sim::Player* defender = defence->Players[std::size_t(i)];
            EXPECT_EQ(attacker->Role, role);
            EXPECT_EQ(defender->Role, role);
            // The kind of strategy follows possession, not the place in the list: the carrier
            // attacks and his team-mates support him.
            if (attacker->HasPossession())
                EXPECT_NE(dynamic_cast<Sim::AttackStrategy*>(attacker->Strategy.get()), nullptr);
            else
                EXPECT_NE(dynamic_cast<Sim::SupportAttackStrategy*>(attacker->Strategy.get()), nullptr);
            // Both attacking kinds are reached through their common base, which holds the area and
            // the step kind.
            auto* support = dynamic_cast<Sim::PlayerStrategyBase*>(attacker->Strategy.get());
            ASSERT_NE(support, nullptr);
            EXPECT_TRUE(support->GetRect() == TeamStrategyImpl::GetPlayerRect(i, attack->Placement));
            EXPECT_EQ(support->GetStepKind(), Sim::StepKind::Start);

            auto* defend = dynamic_cast<Sim::DefendStrategy*>(defender->Strategy.get());
            ASSERT_NE(defend, nullptr);
            CourtRect rect = TeamStrategyImpl::GetPlayerRect(i, defence->Placement);
            EXPECT_TRUE(defend->GetRect() == rect);
            EXPECT_TRUE(defend->GetDefendRect() == TeamStrategyImpl::GetDefendRect(rect, role, defence->Placement));
            // The index from the marking table is looked up in the attacking team's list: defender
            // 0 covers attacker 3, defender 2 covers attacker 4.
            EXPECT_EQ(defend->GetAssignedPlayerToCover(),
                      attack->Players[std::size_t(TeamStrategyImpl::GetMarkedOpponentIndex(i))]);
            // The remembered row is the one he was lined up on, so it agrees with his cell right
            // after construction.
            EXPECT_EQ(defend->OriginalPositionY, defender->Cell->Y);
        }
    }
}

TEST(TeamStrategyLineUps, MatchStartPutsTheCarrierInTheMiddleAndTheOtherTeamsLastPlayerBesideIt) {
    using Cells = std::vector<std::pair<int, int>>;
    for (bool homeHasBall : {true, false}) {
        SCOPED_TRACE(homeHasBall ? "home (left) has the ball" : "away (right) has the ball");
        AiFixture f;
        // No line-up is called in this test: making the strategies already puts both teams in
        // their starting places.
        TeamPair pair = MakeStrategies(f, homeHasBall ? f.m.Home : f.m.Away);
        Cells home, away;
        for (int i = 0; i < 5; ++i) {
            home.push_back(At(f.HomePlayer(i)));
            away.push_back(At(f.AwayPlayer(i)));
        }
        // The carrier is the last player of the team given the ball; he and the other team's last player face
        // each other across the centre line, whichever side has the ball.
        EXPECT_EQ(home, (Cells{{5, 5}, {5, 10}, {5, 14}, {14, 5}, {14, 10}}));
        // The home columns mirrored: 29 - 5 = 24 and 29 - 14 = 15. The last players stand on (14,
        // 10) and (15, 10), next to each other.
        EXPECT_EQ(away, (Cells{{24, 5}, {24, 10}, {24, 14}, {15, 5}, {15, 10}}));
        EXPECT_TRUE((homeHasBall ? f.HomePlayer(4) : f.AwayPlayer(4))->HasPossession());
        EXPECT_EQ(pair.home->GetStepKind(), Sim::StepKind::Start);
        ExpectCellsMatchPlayers(f);
    }
}

TEST(TeamStrategyLineUps, PeriodStartLinesUpBothTeamsAndInboundsFromTheOwnBaseline) {
    std::set<int> rows;
    // The row of the inbounding player is drawn, so several seeds are needed to see each possible
    // value.
    for (std::uint64_t seed = 1; seed <= 12; ++seed)
        for (bool homeHasBall : {true, false}) {
            AiFixture f(seed);
            // Home gets the ball here in every run; the team that really starts the period is
            // given it below, after the cells are freed again.
            TeamPair pair = MakeStrategies(f, f.m.Home);
            // A period break frees every cell, gives the ball and lines up home first.
            Sim::SimulationUtil::FreeAllCells(*f.m.Court);
            (homeHasBall ? f.m.Home : f.m.Away)->SetPossession(true);
            pair.home->GenerateStartLineUp(false);
            pair.away->GenerateStartLineUp(false);
            // The first player in the list takes the ball in, although the match start gave it to
            // the last one.
            Sim::Player* inbound = homeHasBall ? f.HomePlayer(0) : f.AwayPlayer(0);
            EXPECT_TRUE(inbound->HasPossession());
            EXPECT_EQ(inbound->Cell->X, homeHasBall ? 0 : 29);
            rows.insert(inbound->Cell->Y);
            // Only the team without the ball has fixed places for all five. Its last forward
            // stands on row 14 here, not on row 10 as at the start of the match.
            Sim::Team* other = homeHasBall ? f.m.Away : f.m.Home;
            int defenders = other->Placement == TeamPlacement::Left ? 5 : 24;
            int forwards = other->Placement == TeamPlacement::Left ? 14 : 15;
            EXPECT_EQ(At(other->Players[0]), std::pair(defenders, 5));
            EXPECT_EQ(At(other->Players[1]), std::pair(defenders, 10));
            EXPECT_EQ(At(other->Players[2]), std::pair(defenders, 14));
            EXPECT_EQ(At(other->Players[3]), std::pair(forwards, 5));
            EXPECT_EQ(At(other->Players[4]), std::pair(forwards, 14));
            EXPECT_EQ(pair.home->GetStepKind(), Sim::StepKind::Start);
            ExpectCellsMatchPlayers(f);
        }
    // Both rows must have come up over the 24 runs, and no other row may.
    EXPECT_EQ(rows, (std::set<int>{8, 12}));
}

TEST(TeamStrategyLineUps, ScoreResumeInboundsAfterAFullLineUpInAboutHalfTheCases) {
    int full = 0;
    constexpr int Runs = 400;
    // One fixture serves all the runs, so the random draws continue from one run to the next.
    AiFixture f;
    TeamPair pair = MakeStrategies(f, f.m.Home);
    for (int run = 0; run < Runs; ++run) {
        // Somewhere in the home half, far from the line-up columns.
        for (int i = 0; i < 5; ++i)
            f.Put(f.AwayPlayer(i), 9 + i, 17);
        f.m.Away->SetPossession(true);
        pair.away->GenerateScoreResumeLineUp();
        EXPECT_EQ(pair.away->GetStepKind(), Sim::StepKind::Resume);
        EXPECT_TRUE(f.AwayPlayer(0)->HasPossession());
        EXPECT_EQ(f.AwayPlayer(0)->Cell->X, 29);
        // Player 1 tells the two outcomes apart: after a full line-up he is on (24, 10), otherwise
        // he is still on (10, 17), where the loop above put him. The next check fails for any
        // third place.
        bool lined = At(f.AwayPlayer(1)) == std::pair(24, 10);
        EXPECT_EQ(At(f.AwayPlayer(1)), lined ? std::pair(24, 10) : std::pair(10, 17));
        full += lined ? 1 : 0;
    }
    // 51 chances in 101; four standard deviations either way.
    EXPECT_NEAR(double(full) / Runs, 51.0 / 101, 4 * std::sqrt(0.25 / Runs));
}

TEST(TeamStrategyLineUps, OffensivePossessionPutsBothTeamsInTheAttackedHalfAndTheCarrierOnTheSideline) {
    for (bool homeHasBall : {true, false})
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(std::string(homeHasBall ? "home" : "away") + " seed " + std::to_string(seed));
            AiFixture f(seed);
            TeamPair pair = MakeStrategies(f, f.m.Home);
            // The strategies were made with the ball at home and have lined everybody up; the
            // court is emptied again before the ball goes to the team under test.
            Sim::SimulationUtil::FreeAllCells(*f.m.Court);
            (homeHasBall ? f.m.Home : f.m.Away)->SetPossession(true);
            pair.home->GenerateOffensivePossession();
            pair.away->GenerateOffensivePossession();
            Sim::Team* attack = homeHasBall ? f.m.Home : f.m.Away;
            Sim::Player* carrier = attack->GetPlayerWithBall();
            ASSERT_NE(carrier, nullptr);
            // Row 0 is the sideline, and the away column is the home one mirrored: 29 - 20 = 9.
            EXPECT_EQ(At(carrier), homeHasBall ? std::pair(20, 0) : std::pair(9, 0));
            // Drawn as for a team on the left, never in the area's last column and row, and mirrored for the
            // team on the right.
            int xMin = homeHasBall ? 15 : 5, xMax = homeHasBall ? 24 : 14;
            for (int i = 0; i < 5; ++i)
                for (Sim::Player* p : {f.HomePlayer(i), f.AwayPlayer(i)}) {
                    // The carrier's place is fixed and outside the drawn area, so the bounds below
                    // do not apply to him.
                    if (p == carrier) continue;
                    EXPECT_GE(p->Cell->X, xMin);
                    EXPECT_LE(p->Cell->X, xMax);
                    EXPECT_GE(p->Cell->Y, 5);
                    EXPECT_LE(p->Cell->Y, 14);
                }
            EXPECT_EQ(pair.away->GetStepKind(), Sim::StepKind::Resume);
            // Nine players are drawn into ten columns by ten rows, so two draws can meet; this
            // makes sure that they still end up on different cells.
            ExpectCellsMatchPlayers(f);
        }
}

TEST(TeamStrategyLineUps, FreeThrowsGatherBothTeamsAroundTheShootersBasket) {
    using Cells = std::vector<std::pair<int, int>>;
    struct Case {
        bool homeShoots;
        Cells home, away;
    };
    // The second case is the first one mirrored with the teams exchanged: the shooting home player
    // 1 on (22, 13) becomes away player 1 on (7, 13). The shooter stands on row 10, at (22, 10) or
    // (7, 10).
    const Case cases[] = {
        {true, {{24, 13}, {22, 13}, {24, 7}, {22, 7}, {22, 10}}, {{25, 13}, {23, 13}, {25, 7}, {23, 7}, {19, 10}}},
        {false, {{4, 13}, {6, 13}, {4, 7}, {6, 7}, {10, 10}}, {{5, 13}, {7, 13}, {5, 7}, {7, 7}, {7, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.homeShoots ? "home shoots" : "away shoots");
        AiFixture f;
        TeamPair pair = MakeStrategies(f, f.m.Home);
        Sim::SimulationUtil::FreeAllCells(*f.m.Court);
        (c.homeShoots ? f.m.Home : f.m.Away)->SetPossession(true, (c.homeShoots ? f.HomePlayer(1) : f.AwayPlayer(2)));
        // Up to here the ball is with home player 1 or away player 2, so possession by player 4
        // afterwards is the work of the line-up.
        pair.home->GenerateFreeThrowPossession();
        pair.away->GenerateFreeThrowPossession();
        Cells home, away;
        for (int i = 0; i < 5; ++i) {
            home.push_back(At(f.HomePlayer(i)));
            away.push_back(At(f.AwayPlayer(i)));
        }
        EXPECT_EQ(home, c.home);
        EXPECT_EQ(away, c.away);
        // The shooter is always player 4, whoever had the ball.
        EXPECT_TRUE((c.homeShoots ? f.HomePlayer(4) : f.AwayPlayer(4))->HasPossession());
        EXPECT_EQ(pair.home->GetStepKind(), Sim::StepKind::FreeThrow);
        ExpectCellsMatchPlayers(f);
    }
}

TEST(TeamStrategyLineUps, ARowTakesOneToThreePlayers) {
    AiFixture f;
    TeamPair pair = MakeStrategies(f, f.m.Home);
    // One more than a row can take; the empty list below is the other end of the range.
    std::vector<Sim::Player*> four(f.m.Home->Players.begin(), f.m.Home->Players.begin() + 4);
    EXPECT_THROW(pair.home->LineUpPlayersInRow(four, 5), std::out_of_range);
    EXPECT_THROW(pair.home->LineUpPlayersInRow({}, 5), std::out_of_range);
    // A single player goes to row 10 of the column asked for.
    pair.home->LineUpPlayersInRow(std::span(f.m.Home->Players).first(1), 9);
    EXPECT_EQ(At(f.HomePlayer(0)), std::pair(9, 10));
}

// Strategies are remade after a change of carrier, of step kind or of period, and only then.
TEST(TeamStrategy, RemakesThePlayerStrategiesOnlyWhenTheSituationChanged) {
    AiFixture f;
    TeamPair pair = MakeStrategies(f, f.m.Home);
    // Takes the addresses of the strategies as a snapshot: the same addresses after a call mean
    // that nothing was remade.
    auto strategies = [&] {
        std::vector<const Sim::PlayerStrategy*> all;
        for (int i = 0; i < 5; ++i)
            all.push_back(f.HomePlayer(i)->Strategy.get());
        return all;
    };
    // Brings the strategies up to the present situation, so that the second call has no change to
    // react to.
    pair.home->GeneratePlayerStrategiesIncrementally();
    auto first = strategies();
    pair.home->GeneratePlayerStrategiesIncrementally();
    EXPECT_EQ(strategies(), first);
    // Only the period changes here, with the same carrier, and that alone is enough to remake
    // them.
    f.m.Time->PeriodNumber = 2;
    pair.home->GeneratePlayerStrategiesIncrementally();
    auto second = strategies();
    EXPECT_NE(second[0], first[0]);
    f.Give(f.HomePlayer(2));
    pair.home->GeneratePlayerStrategiesIncrementally();
    // Player 0 neither had nor received the ball, yet his strategy is new as well: a change of
    // carrier remakes more than the two players concerned.
    EXPECT_NE(strategies()[0], second[0]);
    EXPECT_NE(dynamic_cast<const Sim::AttackStrategy*>(f.HomePlayer(2)->Strategy.get()), nullptr);
}

TEST(TeamStrategy, ATeamWithoutItsCoachStillPlays) {
    AiFixture f;
    TeamPair pair = MakeStrategies(f, f.m.Home);
    // The coach object is still there but marked as deleted. The step must offer events all the
    // same, and the step kind must move on from Start to Other.
    f.m.Home->Coach->IsDeleted = true;
    pair.home->MakePlayStep();
    EXPECT_FALSE(f.offered.empty());
    EXPECT_EQ(pair.home->GetStepKind(), Sim::StepKind::Other);
}

TEST(CoachStrategy, WeighsABehaviourFoulOnlyWhenTrailingByMoreThanOnePoint) {
    AiFixture f;
    TeamPair pair = MakeStrategies(f, f.m.Home);
    const Sim::CoachStrategy* coach = pair.home->GetCoachStrategy();
    ASSERT_NE(coach, nullptr);
    // The coach is the home team's, so the home score comes first. Trailing 3-4 is one point and
    // not enough, 3-5 is two and enough; a draw or a lead is never a reason.
    for (auto [home, away, expected] : {std::tuple{0, 0, false}, {3, 4, false}, {3, 5, true}, {6, 2, false}}) {
        f.m.Status->HomeTeamGoals = home;
        f.m.Status->AwayTeamGoals = away;
        EXPECT_EQ(coach->CanGenerateBehaviourFoul(), expected) << home << "-" << away;
    }
}

} // namespace
