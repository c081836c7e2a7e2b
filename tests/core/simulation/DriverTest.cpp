/*
 * Runs whole matches frame by frame, at 60 frames a second, with scripted strategies in place of
 * the real ones. A test starts the match, offers a pass, shot or foul to the event pipeline and
 * steps until the match status shows the driver's reaction. The driver answers a finished event
 * with a flow that holds play, changes score, possession or line-up, and then releases the hold.
 * Several tests pin exact frame counts, so a changed delay in such a flow shows up here. The last
 * test checks the referee's rating without a driver.
 */
#include "MatchFixture.h"

#include "core/simulation/driver/ScreenElements.h"
#include "core/simulation/fouls/FoulEventBase.h"
#include "core/simulation/fouls/RateCalculationManager.h"
#include "core/ui/match/FoulWhistleIcons.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// A foul with a fixed whistle cell and culprit. Ignore supplies the decision that the driver
// records when the referee makes no call.
class WhistledFoul : public Sim::FoulEventBase {
public:
    WhistledFoul(const MatchFixture& f, Sim::CourtCell* cell, Sim::Player* culprit)
        : FoulEventBase("A foul", Sim::FoulKind::PersonalDefensive, Sim::FoulAreaZone::DefensiveZone, f.m),
          Culprit(culprit), cell(cell) {}
    Sim::CourtCell* GetFoulWhistleCell() const override { return cell; }
    Sim::RefereeDecisionKind Ignore() override { return Sim::RefereeDecisionKind::SlightlyWrong("IGNORED_FOUL"); }
    Sim::Player* Culprit;

private:
    Sim::CourtCell* cell;
};

// Home players come first, then away players. The order is fixed, so two snapshots taken by Cells
// can be compared entry by entry.
std::vector<Sim::Player*> AllPlayers(const MatchFixture& f) {
    std::vector<Sim::Player*> players(f.m.HomePlayers.begin(), f.m.HomePlayers.end());
    players.insert(players.end(), f.m.AwayPlayers.begin(), f.m.AwayPlayers.end());
    return players;
}

// Reads only the players' side of the link; whether the cells still name their players needs a
// check of its own.
std::vector<Sim::CourtCell*> Cells(const MatchFixture& f) {
    std::vector<Sim::CourtCell*> cells;
    for (Sim::Player* player : AllPlayers(f))
        cells.push_back(player->Cell);
    return cells;
}

// Starts the match and lets the home team's player 4 score; the frames until the shot reaches the driver.
int ScoreAtHome(MatchFixture& f, Sim::ShotKind kind) {
    f.Start();
    Sim::Player* shooter = f.HomePlayer(4);
    f.m.Home->SetPossession(true, shooter);
    // The ball leaves his hands before the shot is offered, as a strategy does it, so nobody holds
    // it while the shot is in the air.
    shooter->SetHasPossession(false);
    f.Offer(f.Shot(shooter, kind, f.AwayPlayer(2), true));
    // The driver's hold on play is the sign that the shot has landed and its flow has begun.
    return f.StepUntil([&] { return f.m.Status->PlayHolds() > 0; });
}

// For 600 frames, ten seconds, the clock, score and strategies must stand still while the teams
// already occupy their cells and one of them has the ball. The same overlay serves the start and
// the pause, and only the button shown differs.
TEST(Driver, ThePreviewHoldsLinedUpTeamsUntilTheUserStarts) {
    MatchFixture f;
    Engine::Node* overlay = f.rt.GetScene()->Root()->AddChild("Overlay");
    overlay->SetActive(false);
    f.m.Driver->GameStatusOverlay = overlay;
    f.m.Driver->StartGameButton = overlay->AddChild("Start");
    f.m.Driver->ContinueGameButton = overlay->AddChild("Continue");
    f.rt.Step(600);
    EXPECT_EQ(f.m.Time->Minutes, 0);
    EXPECT_EQ(f.m.Time->Seconds, 0);
    EXPECT_EQ(f.m.Time->PeriodNumber, 1);
    EXPECT_EQ(f.home->Steps + f.away->Steps, 0);
    EXPECT_TRUE(f.m.Processor->IsCompleted());
    EXPECT_EQ(f.m.Status->HomeTeamGoals + f.m.Status->AwayTeamGoals, 0);
    // Comparing the two flags for inequality demands that exactly one team has the ball.
    EXPECT_NE(f.m.Home->HasPossession(), f.m.Away->HasPossession());
    Sim::Team* first = f.m.Driver->PeriodStartPossessions()[0];
    EXPECT_EQ(first->GetPlayerWithBall(), first->Players.back());
    for (Sim::Player* player : AllPlayers(f))
        EXPECT_EQ(player->Cell->GetPlayer(), player);
    EXPECT_TRUE(overlay->IsActiveSelf());
    EXPECT_TRUE(f.m.Driver->StartGameButton->IsActiveSelf());
    EXPECT_FALSE(f.m.Driver->ContinueGameButton->IsActiveSelf());
    EXPECT_FALSE(f.m.Driver->CanPause());

    f.m.Driver->StartGame();
    EXPECT_FALSE(overlay->IsActiveSelf());
    f.rt.Step();
    EXPECT_EQ(f.home->Steps, 1);
    EXPECT_TRUE(f.m.Driver->CanPause());
    f.m.Driver->PauseGame();
    EXPECT_TRUE(overlay->IsActiveSelf());
    EXPECT_FALSE(f.m.Driver->StartGameButton->IsActiveSelf());
    EXPECT_TRUE(f.m.Driver->ContinueGameButton->IsActiveSelf());
}

// Both teams step in each frame, so four frames give eight entries. Read in pairs: home has the
// ball, away has it, nobody has it, and a home player has it in transition, which puts home first
// again.
TEST(Driver, TheTeamWithTheBallStepsFirstAndALooseBallLetsTheAwayTeamGoFirst) {
    MatchFixture f;
    f.Start();
    std::vector<std::string> order;
    f.home->OnStep = [&](ScriptedStrategy&) { order.push_back("home"); };
    f.away->OnStep = [&](ScriptedStrategy&) { order.push_back("away"); };
    f.m.Home->SetPossession(true);
    f.rt.Step();
    f.m.Away->SetPossession(true);
    f.rt.Step();
    f.m.Away->SetPossession(false);
    f.rt.Step();
    f.HomePlayer(1)->IsTransitionPossession = true; // a ball in the air counts
    f.rt.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"home", "away", "away", "home", "away", "home", "home", "away"}));
}

TEST(Driver, TheFirstTeamWithTheBallStartsTwoPeriodsAndTheOtherTheNextTwo) {
    MatchFixture f(11);
    f.Start();
    const auto& table = f.m.Driver->PeriodStartPossessions();
    EXPECT_EQ(table[0], table[1]);
    EXPECT_EQ(table[2], table[3]);
    EXPECT_NE(table[0], table[2]);
    // The table is indexed by period minus one. After the period number changes, one more frame
    // lets the line-up happen, and the overlay must be closed or the next period would not get
    // going.
    for (int period = 2; period <= 4; ++period) {
        ASSERT_GT(f.StepUntil([&] { return f.m.Time->PeriodNumber == period; }), 0);
        f.rt.Step();
        EXPECT_TRUE(table[period - 1]->HasPossession()) << "period " << period;
        EXPECT_EQ(f.home->Calls.back(), "StartLineUp(false)");
        EXPECT_EQ(f.away->Calls.back(), "StartLineUp(false)");
        f.m.Driver->CloseHalfTimeOverlay();
    }
    // A tie after four periods: overtime starts with new strategies, as at the start of a match.
    ScriptedStrategy* before = f.home;
    ASSERT_GT(f.StepUntil([&] { return f.m.Time->PeriodNumber == 5; }), 0);
    f.rt.Step();
    EXPECT_NE(f.home, before);
    EXPECT_TRUE(f.home->Calls.empty());
    EXPECT_NE(f.m.Home->HasPossession(), f.m.Away->HasPossession());
}

// The expected share is 51/101, about 0.505. With 10000 draws the standard deviation is about
// 0.005, so the tolerance of 0.015 allows three of them.
TEST(Driver, EachTeamGetsTheFirstBallAboutHalfTheTime) {
    MatchFixture f(3);
    int home = 0;
    const int draws = 10000;
    for (int i = 0; i < draws; ++i)
        home += f.m.Teams->GetRandomTeam() == f.m.Home;
    EXPECT_NEAR(double(home) / draws, 51.0 / 101.0, 0.015);
}

// A pass, unlike a shot, does not hold up the end of the period. From 11:59 the break arrives
// while the ball is still travelling; the pass is cancelled without completing, and the line-up
// then decides who has the ball.
TEST(Driver, APeriodBreakCancelsAPassInFlightAndLinesTheTeamsUpAgain) {
    MatchFixture f;
    f.Start();
    Sim::Player* passer = f.HomePlayer(3);
    Sim::Player* receiver = f.HomePlayer(4);
    f.m.Home->SetPossession(true, passer);
    f.m.Time->Minutes = 11;
    f.m.Time->Seconds = 59;
    passer->SetHasPossession(false);
    auto pass = f.Pass(passer, receiver);
    f.Offer(pass);
    ASSERT_GT(f.StepUntil([&] { return f.m.Time->PeriodNumber == 2; }, 5), 0);
    f.rt.Step(3);
    EXPECT_TRUE(pass->IsCancelled());
    EXPECT_FALSE(pass->IsCompleted());
    EXPECT_TRUE(f.m.Processor->IsCompleted());
    EXPECT_EQ(f.home->Calls.back(), "StartLineUp(false)");
    EXPECT_TRUE(f.m.Driver->PeriodStartPossessions()[1]->HasPossession());
    for (Sim::Player* player : AllPlayers(f))
        EXPECT_EQ(player->Cell->GetPlayer(), player) << "every player registered on his line-up cell";
    // The strategies take no step during 120 frames because the half-time overlay holds play until
    // it is closed.
    int steps = f.home->Steps;
    f.rt.Step(120);
    EXPECT_EQ(f.home->Steps, steps) << "play waits for the overlay";
    f.m.Driver->CloseHalfTimeOverlay();
    f.rt.Step();
    EXPECT_GT(f.home->Steps, steps);
}

// A shot released before the buzzer counts when it lands: the period ends only after its basket has been
// scored, and at the end of a tied fourth period it wins the match instead of leading to overtime.
TEST(Driver, AShotInTheAirAtTheBuzzerCountsBeforeThePeriodEnds) {
    for (int period : {1, 4}) {
        SCOPED_TRACE("period " + std::to_string(period));
        MatchFixture f;
        f.Start();
        f.m.Time->PeriodNumber = period;
        f.m.Time->Minutes = 11;
        f.m.Time->Seconds = 59;
        Sim::Player* shooter = f.HomePlayer(4);
        f.m.Home->SetPossession(true, shooter);
        shooter->SetHasPossession(false);
        f.Offer(f.Shot(shooter, Sim::ShotKind::TwoPoints, f.AwayPlayer(0), true));
        ASSERT_GT(f.StepUntil([&] { return f.m.Time->Minutes == 12; }, 10), 0) << "the buzzer sounds in flight";
        // Counted once the buzzer has sounded. The sum must stay the same until the period or the
        // match ends, which shows that neither team acts while the shot is still in the air.
        int steps = f.home->Steps + f.away->Steps;
        ASSERT_GT(f.StepUntil([&] { return f.m.Status->HomeTeamGoals == 2; }, 200), 0);
        EXPECT_EQ(f.m.Time->PeriodNumber, period) << "the period waits for the basket";
        // Waits for either outcome, since period 1 leads to period 2 while period 4 ends the match
        // at 2:0.
        f.StepUntil([&] { return f.m.Time->PeriodNumber != period || f.m.Status->GameFinished; }, 200);
        EXPECT_EQ(f.home->Steps + f.away->Steps, steps) << "nothing new starts at the buzzer";
        if (period == 1) {
            EXPECT_EQ(f.m.Time->PeriodNumber, 2);
        } else {
            EXPECT_TRUE(f.m.Status->GameFinished);
            EXPECT_EQ(f.m.Time->PeriodNumber, 4);
        }
    }
}

// The shot takes 25 frames to reach the driver. The points arrive 61 frames later, and the hold is
// lifted after another 30, half a second. Possession and the line-up change in the same frame as
// the score.
TEST(Driver, ABasketShowsItsBannerForASecondThenScoresAndRestarts) {
    MatchFixture f;
    ASSERT_EQ(ScoreAtHome(f, Sim::ShotKind::TwoPoints), 25);
    int steps = f.home->Steps + f.away->Steps;

    int scored = f.StepUntil([&] { return f.m.Status->HomeTeamGoals > 0; }, 120);
    // One frame to drop the shot, then the banner's second.
    EXPECT_EQ(scored, 61);
    EXPECT_EQ(f.m.Status->HomeTeamGoals, 2);
    EXPECT_FALSE(f.goalBanner->IsActiveSelf());
    EXPECT_EQ(f.scoreLabel->GetText()->GetText(), "2_POINTS_SHOT");
    EXPECT_TRUE(f.m.Away->HasPossession());
    EXPECT_EQ(f.home->Calls.back(), "ScoreResumeLineUp");
    EXPECT_EQ(f.away->Calls.back(), "ScoreResumeLineUp");
    EXPECT_EQ(f.StepUntil([&] { return !f.m.Status->GamePaused(); }, 120), 30);
    EXPECT_EQ(f.home->Steps + f.away->Steps, steps) << "no play step during the flow";
}

// The user's pause and the hold of a running flow are kept apart. ResumeGame takes back only the
// user's part, so the game stays paused until the flow lets go by itself.
TEST(Driver, TheBannerIsShownWhileTheFlowRunsAndTheUserCannotClearItsHold) {
    MatchFixture f;
    ScoreAtHome(f, Sim::ShotKind::ThreePoints);
    f.rt.Step(10);
    EXPECT_TRUE(f.goalBanner->IsActiveSelf());
    EXPECT_FALSE(f.m.Driver->CanPause()) << "the pause control is offered only while play runs";
    f.m.Driver->PauseGame();
    f.m.Driver->ResumeGame();
    EXPECT_TRUE(f.m.Status->GamePaused());
    int steps = f.home->Steps + f.away->Steps;
    f.rt.Step(30);
    EXPECT_EQ(f.home->Steps + f.away->Steps, steps);
    f.StepUntil([&] { return !f.m.Status->GamePaused(); });
    EXPECT_EQ(f.m.Status->HomeTeamGoals, 3);
    EXPECT_FALSE(f.m.Status->IsUserPaused());
}

// Free throws played by the scripted strategies: the shooter takes the next outcome of the list.
class FreeThrowTest : public ::testing::Test {
protected:
    // The home team gets the ball first, then the driver gets the number of shots, and only then
    // do the strategies line up. Each strategy has its own copy of the outcomes, which is enough
    // because only the team with the ball uses them up.
    void Series(int shots, bool withPossession, std::deque<bool> outcomes) {
        f.Start();
        f.m.Home->SetPossession(true);
        f.m.Driver->SetFreeThrows(shots, withPossession);
        for (ScriptedStrategy* s : {f.home, f.away}) {
            s->GenerateFreeThrowPossession();
            s->OnStep = [this, outcomes](ScriptedStrategy& self) mutable {
                Sim::Player* shooter = self.GetTeam()->GetPlayerWithBall();
                // Once the shot is released the team has no ball carrier, so this guard also
                // prevents a second shot while the first is in flight.
                if (self.Kind != Sim::StepKind::FreeThrow || !shooter || outcomes.empty()) return;
                bool scored = outcomes.front();
                outcomes.pop_front();
                shooter->SetHasPossession(false);
                f.Offer(f.Shot(shooter, Sim::ShotKind::FreeThrow, rebound, scored));
            };
        }
        // The counter alone is not enough: the flow after the last shot may still hold play when
        // it reaches zero.
        f.StepUntil([&] { return f.m.Driver->FreeThrowShotsLeft() <= 0 && !f.m.Status->GamePaused(); });
    }

    MatchFixture f;
    // Declared after f because its initialiser reads a player from it.
    Sim::Player* rebound = f.AwayPlayer(2);
};

TEST_F(FreeThrowTest, TwoScoredAndAThirdMissedLeaveTheBallWithTheRebounder) {
    f.m.Time->Minutes = 11;
    // One game second remains, so a running clock would end the period in the middle of the
    // series.
    f.m.Time->Seconds = 59;
    Series(3, false, {true, true, false});
    // The clock stood while they were taken, so a late series scores in full.
    EXPECT_EQ(f.m.Time->Minutes * 60 + f.m.Time->Seconds, 11 * 60 + 59);
    EXPECT_EQ(f.m.Time->PeriodNumber, 1);
    EXPECT_FALSE(f.m.Status->ClockStopped);
    EXPECT_EQ(f.m.Status->HomeTeamGoals, 2);
    EXPECT_TRUE(rebound->HasPossession());
    // The first call comes from Series and the next two follow the scored shots. The final miss
    // brings no line-up, as play goes on from the rebound.
    EXPECT_EQ(f.home->Calls,
              (std::vector<std::string>{"FreeThrowPossession", "FreeThrowPossession", "FreeThrowPossession"}));
}

// One miss and one basket give a single point. The flag that promises possession is used up when
// the attack is set, so it cannot carry over to a later series.
TEST_F(FreeThrowTest, TheLastOneScoredWithPossessionGivesTheShootersTheAttack) {
    Series(2, true, {false, true});
    EXPECT_EQ(f.m.Status->HomeTeamGoals, 1);
    EXPECT_TRUE(f.m.Home->HasPossession());
    EXPECT_FALSE(f.m.Driver->TakePossessionAfterFreeThrows());
    EXPECT_EQ(f.home->Calls.back(), "OffensivePossession");
    EXPECT_EQ(f.away->Calls.back(), "OffensivePossession");
}

// No line-up is requested by hand here, so the recorded FreeThrowPossession must come from the
// driver's restart. The rate stays at 5 because a missed throw is not a referee's decision.
TEST_F(FreeThrowTest, AMissedFreeThrowWithMoreToComeRestartsAfterASecond) {
    f.Start();
    f.m.Home->SetPossession(true);
    f.m.Driver->SetFreeThrows(2, false);
    Sim::Player* shooter = f.m.Home->GetPlayerWithBall();
    shooter->SetHasPossession(false);
    f.Offer(f.Shot(shooter, Sim::ShotKind::FreeThrow, rebound, false));
    ASSERT_EQ(f.StepUntil([&] { return f.m.Status->PlayHolds() > 0; }), 50);
    // One frame to drop the shot, then a second; the miss neither scores nor substitutes.
    EXPECT_EQ(f.StepUntil([&] { return !f.m.Status->GamePaused(); }), 61);
    EXPECT_EQ(f.m.Driver->FreeThrowShotsLeft(), 1);
    EXPECT_TRUE(f.m.Home->HasPossession());
    EXPECT_EQ(f.home->Calls.back(), "FreeThrowPossession");
    EXPECT_EQ(f.m.Driver->CurrentRate(), 5);
}

TEST(Driver, AFoulNotCalledIsRecordedAsIgnoredAndLeavesTheCourtAsItStood) {
    MatchFixture f;
    f.Start();
    Engine::Node* whistle = f.rt.GetScene()->Root()->AddChild("Whistle");
    auto* icons = whistle->AddComponent<Core::UI::FoulWhistleIcons>();
    icons->Whistle = whistle;
    f.m.Driver->WhistleTemplate = icons;
    f.m.Time->Minutes = 3;
    Sim::Player* culprit = f.AwayPlayer(1);
    auto cells = Cells(f);
    f.Offer(std::make_shared<WhistledFoul>(f, culprit->Cell, culprit));
    // Checked without a step in between: the hold is already in place when Offer returns.
    EXPECT_TRUE(f.m.Status->GamePaused()) << "the whistle stops play at once";
    EXPECT_TRUE(whistle->IsActiveSelf());
    EXPECT_EQ(whistle->GetWorldPosition(), culprit->Cell->View->GetWorldPosition());
    int recorded = f.StepUntil([&] { return !f.m.Status->FoulDecisions.empty(); });
    EXPECT_EQ(recorded, 90) << "the whistle waits 1.5 s";
    EXPECT_FALSE(whistle->IsActiveSelf());
    const Sim::FoulDecisionOverview& decision = f.m.Status->FoulDecisions.back();
    EXPECT_TRUE(decision.IsIgnored);
    EXPECT_TRUE(decision.DecisionKind.IsSlightlyWrong);
    EXPECT_EQ(decision.DecisionKind.HintKey, "IGNORED_FOUL");
    EXPECT_EQ(decision.Minute, 3);
    EXPECT_EQ(decision.Period, 1);
    EXPECT_EQ(decision.FoulKind, Sim::FoulKind::PersonalDefensive);
    // Another 12 frames, a fifth of a second, pass between recording the decision and the return
    // to play.
    EXPECT_EQ(f.StepUntil([&] { return !f.m.Status->GamePaused(); }), 12);
    EXPECT_EQ(Cells(f), cells);
    // One slightly wrong decision costs a quarter of a point: 5 minus 0.25.
    EXPECT_FLOAT_EQ(f.m.Driver->CurrentRate(), 4.75f);
}

// The number of free throws follows the shot zone of the whistle cell, three from (12, 10) and two
// from (25, 9), not the place where the culprit stands.
TEST(Driver, ADecidedFoulSendsOffReplacesAndLinesUpForFreeThrows) {
    struct Case {
        int x, y, shots;
    };
    for (const Case& c : {Case{12, 10, 3}, Case{25, 9, 2}}) {
        SCOPED_TRACE(testing::Message() << "whistle at " << c.x << "," << c.y);
        MatchFixture f;
        f.Start();
        Sim::Player* culprit = f.AwayPlayer(1);
        // Noted beforehand because the replacement takes over the same Player object: the pointer
        // stays valid and the number stays, while the name changes.
        int number = culprit->GetNumber();
        std::string name = culprit->GetName();
        // Answers in place of the user; returning a decision makes this a called foul instead of
        // an ignored one.
        f.m.Driver->ScriptedReferee = [&](Sim::FoulEventBase&) {
            Sim::FoulDecisionOverview decision;
            decision.PlayerDecisions = {{culprit, {true, false, true}}};
            decision.ResumeKind = Sim::GameResumeKind::FreeThrowsAndPossession;
            decision.TeamWithPossession = f.m.Home;
            return std::optional(decision);
        };
        f.Offer(std::make_shared<WhistledFoul>(f, f.Cell(c.x, c.y), culprit));
        ASSERT_GT(f.StepUntil([&] { return !f.m.Status->FoulDecisions.empty(); }), 0);
        f.rt.Step(3);
        EXPECT_FALSE(culprit->IsDisqualified) << "sent off and replaced in the same flow";
        EXPECT_NE(culprit->GetName(), name);
        EXPECT_EQ(culprit->GetNumber(), number);
        EXPECT_EQ(f.m.Driver->FreeThrowShotsLeft(), c.shots);
        EXPECT_TRUE(f.m.Driver->TakePossessionAfterFreeThrows());
        EXPECT_TRUE(f.m.Home->HasPossession());
        EXPECT_EQ(f.home->Calls.back(), "FreeThrowPossession");
        EXPECT_EQ(f.away->Calls.back(), "FreeThrowPossession");
        EXPECT_TRUE(f.m.Status->GamePaused());
        // The 3 frames stepped above and these 57 make up the 60 frames of that second.
        EXPECT_EQ(f.StepUntil([&] { return !f.m.Status->GamePaused(); }), 57) << "a second after the decision";
    }
}

// Freeing the court clears the cells' side of the links. The flow therefore has to register each
// player again from his own Cell, and the test checks both sides: the same cells as before, and
// cells that name their players.
TEST(Driver, ATipOffResumeKeepsEveryPlayerOnHisCell) {
    MatchFixture f;
    f.Start();
    f.m.Driver->ScriptedReferee = [&](Sim::FoulEventBase&) { return std::optional(Sim::FoulDecisionOverview{}); };
    auto cells = Cells(f);
    f.Offer(std::make_shared<WhistledFoul>(f, f.Cell(10, 10), f.AwayPlayer(0)));
    f.StepUntil([&] { return !f.m.Status->GamePaused(); });
    EXPECT_EQ(Cells(f), cells);
    for (Sim::Player* player : AllPlayers(f))
        EXPECT_EQ(player->Cell->GetPlayer(), player) << "registered again after the cells were freed";
}

TEST(Driver, TheMatchEndsInTheReviewWithItsRatingAndContinuesOnce) {
    MatchFixture f;
    f.Start();
    Sim::GameStatus& status = *f.m.Status;
    Sim::FoulDecisionOverview wrong;
    wrong.DecisionKind = Sim::RefereeDecisionKind::CompletelyWrong("IGNORED_FOUL");
    // The two default decisions count as correct, so the rating expected below has the base 3 of
    // one completely wrong decision and two correct ones.
    status.FoulDecisions = {wrong, {}, {}};
    f.m.Time->PeriodNumber = 4;
    f.m.Time->Minutes = 11;
    f.m.Time->Seconds = 59;
    // A lead of five goals keeps the fourth period from running on into overtime.
    status.AwayTeamGoals = 5;
    ASSERT_GT(f.StepUntil([&] { return f.m.End->IsGameEndOverviewShown(); }, 10), 0);
    EXPECT_TRUE(status.GameFinished);
    EXPECT_FLOAT_EQ(status.RefereeRate, Sim::RateCalculationManager::GetRate(3.0f, 2, 30));
    // Continuing twice must still leave the next game generated.
    f.m.End->ContinueFromReview();
    f.m.End->ContinueFromReview();
    EXPECT_TRUE(f.m.End->IsNextGameGenerated());
}

// Scenes without a screen come by the thousand in a tool's run: each missing element is named once, by its owner.
TEST(Driver, AMissingScreenElementIsNamedOncePerRun) {
    // What has been reported is remembered beyond a single scene, so the counts hold only if
    // nothing else in the same run has reported under these owner names before.
    Engine::LogCapture log;
    for (int scene = 0; scene < 2; ++scene)
        Sim::LogMissingBindings("Probe", {{"Shown", true}, {"Lost", false}, {"AlsoLost", false}});
    Sim::LogMissingBindings("OtherProbe", {{"Lost", false}});
    EXPECT_EQ(log.Count("the scene binds no"), 3);
    // The text is also found inside the OtherProbe message, hence two matches; AlsoLost does not
    // match because its name follows the word "no" directly.
    EXPECT_EQ(log.Count("Probe: the scene binds no Lost"), 2) << "once for each owner";
    EXPECT_EQ(log.Count("Probe: the scene binds no AlsoLost"), 1);
    EXPECT_FALSE(log.Contains("Shown"));
}

TEST(Driver, ScoreKindsOutsideTheThreeAreRejected) {
    MatchFixture f;
    f.Start();
    // The two bad values lie above and below the valid range. The home score of exactly 3 at the
    // end also shows that the rejected call added nothing.
    EXPECT_THROW(f.m.Driver->UpdateScore(f.m.Home, Sim::ShotKind(7)), std::out_of_range);
    EXPECT_THROW(f.m.Driver->GetScoreTitle(Sim::ShotKind(-1)), std::out_of_range);
    f.m.Driver->UpdateScore(f.m.Away, Sim::ShotKind::FreeThrow);
    f.m.Driver->UpdateScore(f.m.Home, Sim::ShotKind::ThreePoints);
    EXPECT_EQ(f.m.Status->HomeTeamGoals, 3);
    EXPECT_EQ(f.m.Status->AwayTeamGoals, 1);
}

// Up to four slight mistakes take off a quarter point each, and a single completely wrong decision
// drops the base to 3. Correct decisions add a fraction: after one slight mistake, ten of them
// give 4.75 + 10/45, about 4.97. The sum stops at 5, as in the rows with 30 and 60 correct
// decisions.
TEST(Rating, MistakesSetTheBaseAndCorrectDecisionsAddALittle) {
    struct Case {
        int completelyWrong, slightlyWrong, correct;
        float rate;
    };
    const Case cases[] = {{0, 0, 0, 5.0f}, {0, 0, 30, 5.0f}, {0, 1, 10, 4.75f + 10.0f / 45},
                          {0, 2, 0, 4.5f}, {0, 3, 0, 4.25f}, {0, 4, 0, 4.0f},
                          {0, 7, 2, 3.1f}, {1, 0, 0, 3.0f},  {1, 3, 60, 5.0f},
                          {2, 1, 3, 2.1f}, {3, 0, 4, 2.1f},  {5, 5, 0, 2.0f}};
    for (const Case& c : cases) {
        Sim::GameStatus status;
        // Adds the given number of copies; a count of zero leaves the list as it is, so the first
        // case rates an empty list.
        auto add = [&](int count, const Sim::RefereeDecisionKind& kind) {
            Sim::FoulDecisionOverview decision;
            decision.DecisionKind = kind;
            status.FoulDecisions.insert(status.FoulDecisions.end(), count, decision);
        };
        add(c.completelyWrong, Sim::RefereeDecisionKind::CompletelyWrong("H"));
        add(c.slightlyWrong, Sim::RefereeDecisionKind::SlightlyWrong("H"));
        add(c.correct, Sim::RefereeDecisionKind::Correct());
        EXPECT_NEAR(Sim::RateCalculationManager(status).CalculateRate(), c.rate, 1e-5)
            << c.completelyWrong << "/" << c.slightlyWrong << "/" << c.correct;
    }
}

} // namespace
