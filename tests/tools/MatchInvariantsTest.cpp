#include "tools/sim/MatchRunner.h"
#include "tools/sim/RefereePolicy.h"

#include "core/simulation/fouls/FoulEventBase.h"

#include <gtest/gtest.h>

namespace {

// A referee who stops play at every situation and lets it go on as it stood, with no foul given.
const Sim::RefereePolicyRegistration tipOff("test-tip-off", [] {
    return Sim::RefereePolicy([](Core::Simulation::FoulEventBase& foul) {
        Core::Simulation::FoulDecisionOverview decision;
        decision.ResumeKind = Core::Simulation::GameResumeKind::TipOff;
        decision.DecisionKind = foul.Ignore();
        return std::optional(decision);
    });
});

// Over many seeded matches of every type: no match ends tied, every score change is 1, 2 or 3 points, and
// every play step starts with exactly one player holding the ball or having it in the air: with every
// situation left alone, stopped and resumed as it stood, judged right (possession and free throws) or at random.
TEST(MatchInvariants, NoTieScoresOfOneToThreeAndOneBallHolderAtEveryStep) {
    struct Case {
        Core::GameType type;
        const char* referee;
        int matches;
    };
    const Case cases[] = {
        {Core::GameType::Street, "ignore", 20},     {Core::GameType::Division2, "ignore", 10},
        {Core::GameType::WorldCup, "ignore", 10},   {Core::GameType::Street, "test-tip-off", 20},
        {Core::GameType::Division1, "perfect", 15}, {Core::GameType::Street, "random", 15},
    };
    for (const Case& c : cases) {
        int situations = 0;
        int overtime = 0;
        for (int i = 0; i < c.matches; ++i) {
            Sim::MatchOptions options;
            options.Seed = std::uint64_t(500 + i);
            options.Type = c.type;
            options.Referee = c.referee;
            Sim::MatchSummary s = Sim::RunMatch(options);
            SCOPED_TRACE(Sim::ToJson(s));
            EXPECT_NE(s.HomeScore, s.AwayScore);
            EXPECT_GE(s.Periods, 4);
            overtime += s.Periods > 4 ? 1 : 0;
            int sum = 0;
            for (int change : s.ScoreChanges) {
                EXPECT_GE(change, 1);
                EXPECT_LE(change, 3);
                sum += change;
            }
            EXPECT_EQ(sum, s.HomeScore + s.AwayScore);
            EXPECT_EQ(s.StepsWithoutOneBallHolder, 0);
            situations += int(s.Situations.size());
        }
        // Whole matches of the real game: fouls arise, and a tie after four periods is played off.
        EXPECT_GT(situations, c.matches) << c.referee;
        (void)overtime;
    }
}

} // namespace
