/*
 * Checks the match clock, the event window derived from it and the status record that can stop it.
 * The first tests hand exact slices of real time to a lone clock and compare its reading and a
 * shared log of its events, so both the values and the order of ticks, breaks and finishes count.
 * The later ones play whole periods frame by frame through the match fixture, where a break holds
 * play until its overlay is closed, or query a bare status object. One game second costs 0.015 s
 * of real time.
 */
#include "MatchFixture.h"

#include "core/simulation/GameUtil.h"

#include <gtest/gtest.h>

namespace {

// The clock on its own: a status and a clock, advanced by hand.
class ClockTest : public ::testing::Test {
protected:
    ClockTest() {
        rt.LoadSceneNow("Clock", [this](Engine::Scene& scene) {
            Engine::Node* node = scene.Root()->AddChild("Match");
            status = node->AddComponent<Sim::GameStatus>();
            clock = node->AddComponent<Sim::GameTime>();
        });
        // Without this flag the clock ignores Advance, because nothing here starts a match.
        status->GameStarted = true;
        // The three handlers share one log and record the reading at the moment of the call, which
        // is how the tests see whether an event fires before or after the clock is reset.
        clock->OnTimeChanged.Subscribe([this] { log.push_back("tick " + Reading()); });
        clock->OnHalftime.Subscribe([this] { log.push_back("break " + Reading()); });
        clock->OnFinish.Subscribe([this] { log.push_back("finish " + Reading()); });
    }

    std::string Reading() const {
        return std::to_string(clock->PeriodNumber) + "/" + std::to_string(clock->Minutes) + ":" +
               std::to_string(clock->Seconds);
    }
    void AdvanceTo(int minutes, int seconds) {
        clock->Minutes = minutes;
        clock->Seconds = seconds;
    }

    Engine::HeadlessRuntime rt;
    Sim::GameStatus* status = nullptr;
    Sim::GameTime* clock = nullptr;
    std::vector<std::string> log;
};

TEST_F(ClockTest, LongFramesTickSeveralSecondsButOneMinuteAtATime) {
    clock->Advance(0.010); // below one step of 0.015 s
    EXPECT_TRUE(log.empty());
    clock->Advance(0.010);
    EXPECT_EQ(Reading(), "1/0:1");
    // 0.020 s pays for one step, and the 0.005 s left over is kept for the next call, so short
    // frames lose no time.
    EXPECT_NEAR(clock->ElapsedRawTime, 0.005, 1e-6);
    clock->Advance(1.0); // 67 steps with the remainder: 68 seconds, one minute carried
    EXPECT_EQ(Reading(), "1/1:8");
    clock->Advance(2.0); // 133 steps: one minute carried, 81 seconds left over
    EXPECT_EQ(Reading(), "1/2:81");
    // The 0.005 s carried over plus 0.015 s make one step: 82 seconds, of which 60 become the
    // third minute.
    clock->Advance(0.015); // the next tick catches up one more minute
    EXPECT_EQ(Reading(), "1/3:22");
}

TEST_F(ClockTest, PausedFinishedOrUnstartedClockStandsStill) {
    status->SetUserPaused(true);
    clock->Advance(5);
    status->SetUserPaused(false);
    status->HoldPlay();
    clock->Advance(5);
    status->ReleasePlay();
    status->GameFinished = true;
    clock->Advance(5);
    status->GameFinished = false;
    status->GameStarted = false;
    clock->Advance(5);
    EXPECT_EQ(Reading(), "1/0:0");
    EXPECT_TRUE(log.empty());
}

TEST_F(ClockTest, PeriodsBreakAfterTheTickThatReachesTheirEnd) {
    AdvanceTo(11, 59);
    clock->Advance(0.015);
    // The tick is raised with the old period's reading, then the new period starts without another tick.
    EXPECT_EQ(log, (std::vector<std::string>{"tick 1/12:0", "break 2/0:0"}));
    EXPECT_EQ(clock->ElapsedRawTime, 0);
}

TEST_F(ClockTest, FourthPeriodEndsTheMatchOnlyWithALead) {
    clock->PeriodNumber = 4;
    AdvanceTo(11, 59);
    clock->Advance(0.015);
    EXPECT_EQ(log.back(), "break 5/0:0") << "a tie goes to overtime";

    log.clear();
    clock->PeriodNumber = 4;
    status->HomeTeamGoals = 3;
    AdvanceTo(11, 59);
    // Two steps turn 11:59 into 12:01. A finish leaves that overshoot in place here, unlike a
    // break, which returns to 0:00.
    clock->Advance(0.03);
    EXPECT_EQ(log, (std::vector<std::string>{"tick 4/12:1", "finish 4/12:1"})) << "the reading is kept";
}

TEST_F(ClockTest, OvertimeRepeatsWhileTiedAndEndsAtExactlyFiveMinutes) {
    clock->PeriodNumber = 5;
    AdvanceTo(4, 59);
    clock->Advance(0.015);
    EXPECT_EQ(log.back(), "break 6/0:0");

    log.clear();
    status->AwayTeamGoals = 2;
    AdvanceTo(4, 59);
    // Three steps overshoot to 5:02 and the tick reports that, but the clock is set back to 5:00
    // before the finish is raised.
    clock->Advance(0.045);
    EXPECT_EQ(log, (std::vector<std::string>{"tick 6/5:2", "finish 6/5:0"}));
}

TEST_F(ClockTest, EventsAreAllowedOutsideTheFirstAndLastHalfMinute) {
    struct Case {
        int period, minutes, seconds;
        bool allowed;
    };
    // The bounds themselves are excluded: a twelve-minute period allows events from 0:31 to 11:29,
    // and an overtime of five minutes already closes at 4:30.
    const Case cases[] = {{1, 0, 30, false},  {1, 0, 31, true},   {1, 5, 0, true},   {1, 11, 29, true},
                          {1, 11, 30, false}, {4, 11, 59, false}, {5, 0, 30, false}, {5, 3, 59, true},
                          {5, 4, 29, true},   {5, 4, 30, false},  {6, 4, 31, false}, {2, 10, 59, true}};
    for (const Case& c : cases) {
        clock->PeriodNumber = c.period;
        AdvanceTo(c.minutes, c.seconds);
        EXPECT_EQ(Sim::GameUtil::CanGenerateEvent(*clock), c.allowed)
            << "period " << c.period << " at " << c.minutes << ":" << c.seconds;
    }
}

TEST(MatchClock, RunningFramesPerPeriodAtSixtyFramesASecond) {
    MatchFixture f;
    f.Start();
    auto period = [&] { return f.m.Time->PeriodNumber; };
    // 720 game seconds of 0.015 s are 10.8 s, 648 frames; an overtime period 270 frames.
    for (int p = 2; p <= 5; ++p) {
        // Closing the overlay in the previous round puts the count at the start of a period. The
        // score stays 0:0, so the fourth period leads into a fifth instead of ending the match.
        EXPECT_EQ(f.StepUntil([&] { return period() == p; }), 648) << "period " << p - 1;
        EXPECT_TRUE(f.m.Status->GamePaused());
        // The break holds play, frozen, until its overlay is closed.
        f.rt.Step(120);
        EXPECT_EQ(f.m.Time->Minutes, 0);
        EXPECT_EQ(f.m.Time->Seconds, 0);
        f.m.Driver->CloseHalfTimeOverlay();
        EXPECT_FALSE(f.m.Status->GamePaused());
    }
    EXPECT_EQ(f.StepUntil([&] { return period() == 6; }), 270);
    f.m.Driver->CloseHalfTimeOverlay();
    f.m.Status->HomeTeamGoals = 1;
    EXPECT_EQ(f.StepUntil([&] { return f.m.Status->GameFinished; }), 270);
    EXPECT_EQ(f.m.Time->Minutes, 5);
    EXPECT_EQ(f.m.Time->Seconds, 0);
    int steps = f.home->Steps;
    f.rt.Step(60);
    EXPECT_EQ(f.home->Steps, steps) << "no play step after the final whistle";
}

TEST(MatchStatus, QueriesOnTheRecordAndTheScore) {
    Sim::GameStatus status;
    // With no decisions at all the answer is true, so it cannot be read as proof that a foul was
    // ignored.
    EXPECT_TRUE(status.AllFoulsIgnored());
    Core::GameInfo game;
    game.HomeTeam = "H";
    game.AwayTeam = "A";
    EXPECT_EQ(status.GetWinner(game), "A") << "a draw names the away team both ways";
    EXPECT_EQ(status.GetLooser(game), "A");
    status.HomeTeamGoals = 10;
    status.AwayTeamGoals = 4;
    EXPECT_EQ(status.GetWinner(game), "H");
    EXPECT_EQ(status.GetLooser(game), "A");
    EXPECT_EQ(status.GetScoreDifference(), 6);
    Sim::FoulDecisionOverview ignored;
    ignored.IsIgnored = true;
    ignored.DecisionKind = Sim::RefereeDecisionKind::SlightlyWrong("IGNORED_FOUL");
    status.FoulDecisions = {ignored, ignored};
    EXPECT_TRUE(status.AllFoulsIgnored());
    // A default overview is neither ignored nor wrong, so a single one turns the answer to false.
    status.FoulDecisions.push_back({});
    EXPECT_FALSE(status.AllFoulsIgnored());
    auto kinds = status.GetAllDecisionKinds();
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_TRUE(kinds[0].IsSlightlyWrong);
    EXPECT_TRUE(kinds[2].IsCorrect);
}

TEST(MatchStatus, UserPauseAndInterruptionsDoNotClearEachOther) {
    // Play is paused while either the user's pause or a hold is set; the two are kept apart so
    // that ending one leaves the other in force.
    Sim::GameStatus status;
    status.HoldPlay();
    status.SetUserPaused(true);
    status.ReleasePlay();
    EXPECT_TRUE(status.GamePaused()) << "the end of a flow keeps the user's pause";
    status.HoldPlay();
    status.SetUserPaused(false);
    EXPECT_TRUE(status.GamePaused()) << "the user's resume keeps the flow's hold";
    status.ReleasePlay();
    EXPECT_FALSE(status.GamePaused());
}

} // namespace
