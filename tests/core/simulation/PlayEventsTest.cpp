/*
 * Measures to the frame how moves, passes, shots and tackles run, and what they leave behind when
 * they are paused or cancelled. Each test starts from a running match with the ball at a home
 * player on a known cell, offers events to the processor and checks possession, cells and the
 * ball's position. An event begins inside the offer, so some effects are visible before another
 * frame has passed. The scripted strategies offer nothing themselves, so they do not interfere.
 */
#include "MatchFixture.h"

#include "core/simulation/TackleEvent.h"

#include <gtest/gtest.h>

namespace {

// Frame counts at 60 frames a second: a glide of d seconds places the object for d * 60 frames and shows it on
// its target one frame later, when the event's body goes on. A move of 0.3 s therefore completes on the 19th
// frame after it was offered, a 0.4 s pass on the 25th, a 0.5 s pass on the 31st.
class PlayEventsTest : public ::testing::Test {
protected:
    PlayEventsTest() {
        // Start comes first, because the opening frame lines the teams up and would undo this
        // placement.
        f.Start();
        f.Put(carrier, 12, 10);
        f.m.Home->SetPossession(true, carrier);
    }
    int FramesUntilCompleted(const Sim::GameEvent& event, int limit = 200) {
        return f.StepUntil([&] { return event.IsCompleted(); }, limit);
    }

    MatchFixture f;
    // Declared after f, since its initialiser reads the players from the finished fixture.
    Sim::Player* carrier = f.HomePlayer(3);
};

TEST_F(PlayEventsTest, MovesLastThreeTenthsOfASecondAndClaimTheirCellAtOnce) {
    Sim::CourtCell* from = carrier->Cell;
    auto move = f.Move(carrier, 13, 10);
    f.Offer(move);
    EXPECT_TRUE(f.Cell(13, 10)->Busy) << "the body begins inside the offer";
    EXPECT_EQ(carrier->Cell, from) << "he belongs to his cell until he arrives";
    EXPECT_EQ(FramesUntilCompleted(*move), 19);
    EXPECT_EQ(carrier->Cell, f.Cell(13, 10));
    EXPECT_EQ(f.Cell(13, 10)->GetPlayer(), carrier);
    EXPECT_FALSE(from->HasPlayer());
    EXPECT_FALSE(f.Cell(13, 10)->Busy);
    EXPECT_EQ(carrier->GetNode()->GetParent(), f.Cell(13, 10)->View) << "snapped onto the cell";
}

TEST_F(PlayEventsTest, AMoveOntoTheOwnCellTakesOneMoreFrame) {
    auto move = f.Move(carrier, 12, 10);
    f.Offer(move);
    EXPECT_EQ(FramesUntilCompleted(*move), 20);
    EXPECT_EQ(carrier->Cell, f.Cell(12, 10));
    EXPECT_FALSE(f.Cell(12, 10)->Busy);
}

TEST_F(PlayEventsTest, APauseKeepsTheRemainingTimeOfAGlide) {
    auto move = f.Move(carrier, 13, 10);
    f.Offer(move);
    f.rt.Step(9);
    f.m.Driver->PauseGame();
    Engine::Vec2 frozen = carrier->GetNode()->GetWorldPosition();
    f.rt.Step(30);
    EXPECT_EQ(carrier->GetNode()->GetWorldPosition(), frozen);
    f.m.Driver->ResumeGame();
    // Nine of the 19 frames passed before the pause and the 30 paused ones do not count, so 10
    // remain.
    EXPECT_EQ(FramesUntilCompleted(*move), 10);
}

TEST_F(PlayEventsTest, PassesTakeLongerOverMoreThanSevenCells) {
    struct Case {
        int x, y, frames;
    };
    // Seen from (12,10), seven cells along either axis still take 0.4 s. Five cells on both axes
    // are about 7.07 in a straight line, just over the limit, and take 0.5 s.
    const Case cases[] = {{19, 10, 25}, {17, 15, 31}, {12, 3, 25}};
    Sim::Player* mate = f.HomePlayer(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "receiver at " << c.x << "," << c.y);
        f.Put(mate, c.x, c.y);
        // Gives the ball back to the carrier, as the previous case ended with it at the mate.
        f.m.Home->SetPossession(true, carrier);
        carrier->SetHasPossession(false);
        auto pass = f.Pass(carrier, mate);
        f.Offer(pass);
        EXPECT_TRUE(f.m.Home->HasPossession()) << "the ball in the air belongs to the passer's team";
        EXPECT_EQ(f.m.Home->GetPlayerWithBall(), nullptr);
        EXPECT_EQ(f.m.Away->GetPlayerWithBall(), nullptr);
        EXPECT_TRUE(carrier->IsTransitionPossession);
        EXPECT_EQ(FramesUntilCompleted(*pass), c.frames);
        EXPECT_TRUE(mate->HasPossession());
        EXPECT_FALSE(carrier->IsTransitionPossession);
        f.rt.Step();
    }
}

TEST_F(PlayEventsTest, ADiagonalDribbleCarriesTheBallOnTheTopPlaceSpinningRight) {
    // One cell further on both axes makes the move diagonal. The checks follow without a frame,
    // because the ball is placed as the event begins.
    f.Offer(f.Move(carrier, 13, 11));
    EXPECT_EQ(f.m.Ball->GetNode()->GetParent(), carrier->TopMoveBallPlace);
    EXPECT_TRUE(f.m.Ball->IsMovingRight());
    f.Offer(f.Move(f.AwayPlayer(3), f.AwayPlayer(3)->Cell->X, f.AwayPlayer(3)->Cell->Y + 1));
    EXPECT_TRUE(f.m.Ball->IsMovingRight()) << "a move without the ball leaves the spin alone";
}

TEST_F(PlayEventsTest, AScoredShotReachesTheDriverAtTheEndOfItsFlight) {
    carrier->SetHasPossession(false);
    f.Offer(f.Shot(carrier, Sim::ShotKind::TwoPoints, f.AwayPlayer(0), true));
    // A hold on play is the sign that the driver has received the result. The flight takes 0.4 s:
    // 24 frames and one more on the target.
    EXPECT_EQ(f.StepUntil([&] { return f.m.Status->PlayHolds() > 0; }), 25);
    EXPECT_FALSE(f.m.Ball->IsMovingLeft());
    EXPECT_FALSE(f.m.Ball->IsMovingRight()) << "the spin stops in the basket";
    EXPECT_EQ(f.m.Ball->GetNode()->GetWorldPosition(),
              f.m.Court->Info().RightShotTargetPosition->View->GetWorldPosition());
}

TEST_F(PlayEventsTest, AMissedFreeThrowIsReportedOnceTheReboundIsHeld) {
    Sim::Player* rebound = f.AwayPlayer(2);
    carrier->SetHasPossession(false);
    f.Offer(f.Shot(carrier, Sim::ShotKind::FreeThrow, rebound, false));
    // Two glides of 0.4 s; the second starts when the first ends.
    EXPECT_EQ(f.StepUntil([&] { return f.m.Status->PlayHolds() > 0; }), 50);
    EXPECT_TRUE(rebound->HasPossession());
    EXPECT_EQ(f.m.Ball->GetNode()->GetWorldPosition(), rebound->GetNode()->GetWorldPosition());
}

TEST_F(PlayEventsTest, AShotCancelledInFlightEndsAtOnceWithTheRebound) {
    for (Sim::ShotKind kind : {Sim::ShotKind::TwoPoints, Sim::ShotKind::FreeThrow}) {
        SCOPED_TRACE(int(kind));
        Sim::Player* rebound = f.AwayPlayer(1);
        f.m.Home->SetPossession(true, carrier);
        carrier->SetHasPossession(false);
        // Scored for the two-pointer and missed for the free throw: the two outcomes that would
        // make the driver hold play if the shot went on.
        auto shot = f.Shot(carrier, kind, rebound, kind == Sim::ShotKind::TwoPoints);
        f.Offer(shot);
        f.rt.Step(10);
        f.m.Processor->CancelAllEvents();
        f.rt.Step();
        EXPECT_TRUE(rebound->HasPossession());
        EXPECT_FALSE(carrier->IsTransitionPossession);
        EXPECT_FALSE(f.m.Ball->Mover()->IsMoving()) << "no second glide";
        // Together with the frames before, this is longer than the 50 an undisturbed missed free
        // throw needs, so a late report would be caught.
        f.rt.Step(60);
        EXPECT_EQ(f.m.Status->PlayHolds(), 0) << "neither scored nor reported as a missed free throw";
        EXPECT_EQ(f.m.Status->HomeTeamGoals, 0);
        EXPECT_TRUE(f.m.Processor->IsCompleted());
    }
}

TEST_F(PlayEventsTest, ACancelledPassGivesTheBallToItsReceiverWhereItStopped) {
    Sim::Player* mate = f.HomePlayer(4);
    // Eight cells away, so the pass would take 31 frames and is still flying after eight.
    f.Put(mate, 20, 10);
    carrier->SetHasPossession(false);
    auto pass = f.Pass(carrier, mate);
    f.Offer(pass);
    f.rt.Step(8);
    f.m.Processor->CancelAllEvents();
    Engine::Vec2 stopped = f.m.Ball->GetNode()->GetWorldPosition();
    f.rt.Step();
    EXPECT_TRUE(mate->HasPossession());
    // A cancelled pass hands over the ball but does not count as completed, so waiting for
    // IsCompleted is no way to notice its end.
    EXPECT_FALSE(pass->IsCompleted());
    EXPECT_EQ(f.m.Ball->GetNode()->GetWorldPosition(), stopped);
}

TEST_F(PlayEventsTest, ATackleTakesTheBallAtOnceAndCompletesAFrameLater) {
    Sim::Player* defender = f.AwayPlayer(3);
    f.Put(defender, 13, 10);
    carrier->SetHasPossession(false);
    auto tackle = std::make_shared<Sim::TackleEvent>(carrier, defender, f.m);
    f.Offer(tackle);
    EXPECT_TRUE(defender->HasPossession());
    EXPECT_FALSE(carrier->HasPossession());
    EXPECT_EQ(f.m.Ball->GetNode()->GetParent(), f.m.Court->PitchTransform) << "the ball lies on the court";
    EXPECT_EQ(FramesUntilCompleted(*tackle), 1);
}

} // namespace
