/*
 * Follows events through the processor: offered, held back while play is paused, run, then
 * completed or cancelled and dropped from the queue. Wait closes the processor to new events until
 * those in progress have ended. A passer gives up the ball before his pass is offered, so a pass
 * that is refused, or cancelled before it runs, has to hand it back. Each test begins in a started
 * match with the carrier at (12, 10) and a team mate three columns away.
 */
#include "MatchFixture.h"

#include "core/simulation/GameUtil.h"
#include "core/simulation/fouls/FoulEventBase.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace {

// Sets only the status and the referee of the context and leaves its other members at their
// defaults. With a null driver the foul passes through the queue without a whistle flow.
class TestFoul : public Sim::FoulEventBase {
public:
    TestFoul(Sim::GameStatus* status, Sim::CourtCell* cell, Sim::SimulationController* driver)
        : FoulEventBase("A travelling", Sim::FoulKind::Travelling, Sim::FoulAreaZone::OffensiveZone,
                        Sim::MatchContext{.Status = status, .Referee = driver}),
          cell(cell) {}
    Sim::CourtCell* GetFoulWhistleCell() const override { return cell; }
    Sim::RefereeDecisionKind Ignore() override { return Sim::RefereeDecisionKind::SlightlyWrong("IGNORED_FOUL"); }

private:
    Sim::CourtCell* cell;
};

class PipelineTest : public ::testing::Test {
protected:
    // The player members are initialised before this body runs, so they can already be placed
    // here.
    PipelineTest() {
        f.Start();
        f.Put(carrier, 12, 10);
        f.Put(mate, 15, 10);
        f.m.Home->SetPossession(true, carrier);
    }
    // Compares addresses, so another event of the same kind does not count as a match.
    bool InQueue(const Sim::GameEvent* event) const {
        for (const auto& entry : f.m.Processor->ProcessingEvents())
            if (entry.event.get() == event) return true;
        return false;
    }

    MatchFixture f;
    Sim::Player* carrier = f.HomePlayer(3);
    Sim::Player* mate = f.HomePlayer(4);
};

// The wait finishes inside Start, without a frame in between, and must not leave the processor
// stopped.
TEST_F(PipelineTest, WaitEndsAtOnceWhenNothingIsInProgress) {
    ASSERT_TRUE(f.m.Processor->IsCompleted());
    Engine::TaskHandle wait = f.m.Processor->Start(f.m.Processor->Wait());
    EXPECT_FALSE(f.m.Processor->IsRunning(wait));
    EXPECT_FALSE(f.m.Processor->IsStopped());
}

TEST_F(PipelineTest, AnEventOfferedDuringAWaitIsRefusedAndGivesTheBallBack) {
    auto move = f.Move(f.HomePlayer(0), f.HomePlayer(0)->Cell->X + 1, f.HomePlayer(0)->Cell->Y);
    f.Offer(move);
    Engine::TaskHandle wait = f.m.Processor->Start(f.m.Processor->Wait());
    ASSERT_TRUE(f.m.Processor->IsStopped());

    int observed = 0;
    // Counts the events the processor announces; a refused one must not be among them.
    f.m.Processor->EventObserver = [&](const Sim::GameEvent&) { ++observed; };
    Engine::LogCapture log;
    carrier->SetHasPossession(false); // as a strategy does before queuing a pass
    auto pass = f.Pass(carrier, mate);
    f.Offer(pass);
    EXPECT_TRUE(log.Contains("GameEvent: PassEvent can't be processed, because processor is stopped"));
    EXPECT_FALSE(InQueue(pass.get()));
    EXPECT_EQ(observed, 0);
    EXPECT_TRUE(carrier->HasPossession()) << "the pass never ran, so the carrier keeps the ball";

    // The move ends the wait and reopens the processor. The refused pass was not kept for later,
    // so the mate still has no ball.
    EXPECT_GT(f.StepUntil([&] { return !f.m.Processor->IsRunning(wait); }, 60), 0);
    EXPECT_FALSE(f.m.Processor->IsStopped());
    EXPECT_FALSE(mate->HasPossession());
}

// Offering during a pause is allowed, unlike during a wait. The target cell turns busy when the
// move's body starts, which makes the start visible; 6 frames are a tenth of a second.
TEST_F(PipelineTest, AnEventOfferedDuringAPauseStartsWithinATenthOfASecondOfTheResume) {
    f.m.Driver->PauseGame();
    ASSERT_TRUE(f.m.Status->GamePaused());
    Sim::CourtCell* target = f.Cell(carrier->Cell->X + 1, carrier->Cell->Y + 1);
    f.Offer(f.Move(carrier, target->X, target->Y));
    f.rt.Step(45);
    EXPECT_FALSE(target->Busy) << "the body waits for play";
    f.m.Driver->ResumeGame();
    int frames = f.StepUntil([&] { return target->Busy; }, 60);
    EXPECT_GT(frames, 0);
    EXPECT_LE(frames, 6);
}

TEST_F(PipelineTest, AnEventCancelledWhileWaitingForPlayNeverRuns) {
    f.m.Driver->PauseGame();
    carrier->SetHasPossession(false);
    auto pass = f.Pass(carrier, mate);
    f.Offer(pass);
    f.rt.Step(10);
    // The ball returns within this call. The queue is checked only after another frame, and the 60
    // frames after the resume show that the body does not start late.
    f.m.Processor->CancelAllEvents();
    EXPECT_TRUE(carrier->HasPossession()) << "a cancelled pass that never ran gives the ball back";
    f.rt.Step();
    EXPECT_TRUE(f.m.Processor->IsCompleted());
    f.m.Driver->ResumeGame();
    f.rt.Step(60);
    EXPECT_FALSE(pass->IsCompleted());
    EXPECT_FALSE(mate->HasPossession());
    EXPECT_TRUE(carrier->HasPossession());
}

TEST_F(PipelineTest, FoulAndShotQueriesSeeEventsUntilTheyAreDropped) {
    auto foul = std::make_shared<TestFoul>(f.m.Status, carrier->Cell, nullptr);
    f.Offer(foul);
    EXPECT_TRUE(Sim::GameUtil::IsFoulEventInQueue(*f.m.Processor));
    EXPECT_FALSE(Sim::GameUtil::IsShotEventInQueue(*f.m.Processor));
    f.rt.Step(2);
    EXPECT_TRUE(foul->IsCompleted()) << "a body without a task completes one frame later";
    EXPECT_FALSE(Sim::GameUtil::IsFoulEventInQueue(*f.m.Processor));

    carrier->SetHasPossession(false);
    f.Offer(f.Shot(carrier, Sim::ShotKind::TwoPoints, mate, false));
    // A shot can be found as soon as it is offered, before any frame has passed.
    EXPECT_TRUE(Sim::GameUtil::IsShotEventInQueue(*f.m.Processor));
}

TEST_F(PipelineTest, WaitAfterCancellingAllButOneEndsOnlyOnceThatOneIsDone) {
    Sim::Player* runner = f.AwayPlayer(0);
    Sim::CourtCell* target = f.Cell(runner->Cell->X - 1, runner->Cell->Y);
    auto move = f.Move(runner, target->X, target->Y);
    f.Offer(move);
    carrier->SetHasPossession(false);
    auto pass = f.Pass(carrier, mate);
    f.Offer(pass);
    // Gives both events time to begin, so the cancellation meets a move that is already under way.
    f.rt.Step(5);

    f.m.Processor->CancelAllEventsExcept(pass.get());
    Engine::TaskHandle wait = f.m.Processor->Start(f.m.Processor->Wait());
    // Stays at -1 until the pass is complete, then counts frames from 1, starting with the frame
    // in which that is seen. A value of at least 1 proves that the pass was done when the wait
    // ended.
    int passDone = -1;
    int waitDone = f.StepUntil([&] {
        if (passDone < 0 && pass->IsCompleted()) passDone = 0;
        if (passDone >= 0) ++passDone;
        return !f.m.Processor->IsRunning(wait);
    });
    ASSERT_GT(waitDone, 0);
    EXPECT_GE(passDone, 1) << "the wait outlasts the excepted pass";
    EXPECT_TRUE(mate->HasPossession());
    // The cancelled move still registers its runner on the target cell, without finishing the glide.
    EXPECT_TRUE(move->IsCancelled());
    EXPECT_FALSE(move->IsCompleted());
    EXPECT_EQ(runner->Cell, target);
    EXPECT_EQ(target->GetPlayer(), runner);
    EXPECT_FALSE(target->Busy);
}

} // namespace
