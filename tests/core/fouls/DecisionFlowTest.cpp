// The referee's decision flow on the real driver, panel and calls: the whistle's timing, decisions taken
// within it, the resume line-ups, send-offs and the calls' offers.
#include "FoulMatchFixture.h"

#include "core/simulation/fouls/BackCourtButtonController.h"
#include "core/simulation/fouls/BackCourtFoulEvent.h"
#include "core/simulation/fouls/FightEvent.h"
#include "core/simulation/fouls/InjuryButtonController.h"
#include "core/simulation/fouls/OffensiveFoul.h"
#include "core/simulation/fouls/ShootingFoul.h"
#include "core/simulation/fouls/TravellingFoulEvent.h"
#include "core/ui/match/PlayerFoulActionList.h"
#include "engine/Image.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace {

using Sim::GameResumeKind;

// A running match at 3:00 on the clock, with helpers to raise a situation as the match would.
// Tests raise an event, answer it through the whistle and the panel or leave it alone, then step
// frames until a record appears and the pause ends.
struct FlowFixture : FoulMatchFixture {
    FlowFixture() {
        m.Driver->StartGame();
        SetClock(1, 3, 0);
    }
    // Gathers the parts of the fixture's match into the context that each foul event takes as its
    // last argument.
    Sim::MatchContext Refs() const {
        Sim::MatchContext match;
        match.Status = m.Status;
        match.Court = m.Court;
        match.Time = m.Time;
        match.Referee = m.Driver;
        match.Processor = m.Processor;
        match.Teams = m.Teams;
        return match;
    }
    // Builds the event with a fixed description first and the match context last, so callers pass
    // just the arguments in between. Processing it pauses the game and shows the whistle.
    template <class T, class... Args> std::shared_ptr<T> Raise(Args&&... args) {
        auto event = std::make_shared<T>("situation", std::forward<Args>(args)..., Refs());
        m.Processor->ProcessEvent(event);
        return event;
    }
    // The panel's buttons name teams by index: 0 is home, 1 is away.
    int TeamIndex(const Sim::Team* team) const { return team->IsHomeTeam ? 0 : 1; }
    bool Paused() const { return m.Status->GamePaused(); }
};

TEST(DecisionFlow, AnUntappedWhistleIsIgnoredAndPlayResumesAFifthOfASecondLater) {
    FlowFixture f;
    // The player is moved before the foul is raised, because the whistle's place is compared with
    // this cell below.
    f.Put(f.HomePlayer(1), 12, 10);
    f.Raise<Sim::FightEvent>(f.HomePlayer(1), f.AwayPlayer(3), Sim::FoulAreaZone::OffensiveZone);
    ASSERT_TRUE(f.Paused());
    ASSERT_TRUE(f.Whistle());
    EXPECT_EQ(f.Whistle()->GetNode()->GetWorldPosition(), f.Cell(12, 10)->View->GetWorldPosition());
    // Compares the pointers, so the icon must use the very sprite that the resource loader returns
    // for this path.
    EXPECT_EQ(f.Whistle()->GetNode()->GetImage()->sprite.get(),
              Engine::Resources::LoadSprite("Sprites/Warnings/Red").get());
    // StepUntil returns the number of frames it took; at 60 frames a second, 90 of them are 1.5 s.
    EXPECT_EQ(f.StepUntil([&] { return !f.m.Status->FoulDecisions.empty(); }), 90) << "the whistle waits 1.5 s";
    const Sim::FoulDecisionOverview& record = f.m.Status->FoulDecisions.back();
    EXPECT_TRUE(record.IsIgnored);
    EXPECT_FALSE(record.IsPlayOn) << "a faded whistle is a missed call";
    EXPECT_TRUE(record.DecisionKind.IsCompletelyWrong);
    EXPECT_EQ(record.DecisionKind.HintKey, "IGNORED_FOUL");
    // Nobody gets the ball after an ignored whistle, so play resumes from where it stood.
    EXPECT_EQ(record.ResumeKind, GameResumeKind::TipOff);
    ASSERT_EQ(record.PlayerDecisions.size(), 2u);
    EXPECT_EQ(record.PlayerDecisions[0].first, f.HomePlayer(1));
    EXPECT_FALSE(record.PlayerDecisions[1].second.IsDisqualifyingFoul);
    // 12 frames at 60 a second are 0.2 s. There is no line-up to wait for, so this is far shorter
    // than after a real decision.
    EXPECT_EQ(f.StepUntil([&] { return !f.Paused(); }), 12) << "0.2 s after the record";
    EXPECT_FALSE(f.Whistle()) << "the icon is gone";
    EXPECT_FLOAT_EQ(f.m.Driver->CurrentRate(), 3.0f);
}

TEST(DecisionFlow, ADecisionFinishedWhileTheWhistleWaitsStands) {
    FlowFixture f;
    Sim::Player* traveller = f.HomePlayer(4);
    f.Raise<Sim::TravellingFoulEvent>(traveller, Sim::FoulAreaZone::DefensiveZone);
    // The frames before the decision count towards the whistle's 90, and the sum is checked below.
    f.rt.Step(12);
    f.Whistle()->CheckFoul();
    ASSERT_TRUE(f.Panel().IsActive());
    f.Whistle(); // the icon hides after its one tap
    // For travelling there is no foul to give to a player: the game is stopped, then a team is
    // chosen for the ball.
    f.Panel().Interrupt();
    f.Panel().ContinueToPossessionPage();
    f.Panel().SetPossession(f.TeamIndex(f.m.Away));
    f.rt.Step(24);
    EXPECT_TRUE(f.Panel().Finish());
    EXPECT_FALSE(f.Panel().IsActive());
    f.m.Driver->StartFoulCheck(); // a late tap does not reopen the decided situation
    EXPECT_FALSE(f.Panel().IsActive());
    // 12 and 24 frames have passed, so 54 of the 90 remain. Finishing early does not shorten the
    // wait, and the record appears when it is over.
    ASSERT_EQ(f.StepUntil([&] { return !f.m.Status->FoulDecisions.empty(); }), 54);
    const Sim::FoulDecisionOverview& record = f.m.Status->FoulDecisions.back();
    EXPECT_FALSE(record.IsIgnored);
    EXPECT_TRUE(record.DecisionKind.IsCorrect);
    EXPECT_EQ(record.TeamWithPossession, f.m.Away);
    // The players are placed for the possession first and play starts a second later, so at least
    // 60 frames go by.
    ASSERT_GT(f.StepUntil([&] { return !f.Paused(); }), 59) << "a second after the line-up";
    EXPECT_TRUE(f.m.Away->HasPossession());
    EXPECT_EQ(f.away->Calls.back(), "OffensivePossession");
    // Neither the late tap nor the end of the whistle's wait may add a second record for the same
    // situation.
    EXPECT_EQ(f.m.Status->FoulDecisions.size(), 1u);
}

TEST(DecisionFlow, PlayOnIsRecordedAsTheRefereesOwnChoice) {
    FlowFixture f;
    f.Raise<Sim::TravellingFoulEvent>(f.HomePlayer(4), Sim::FoulAreaZone::DefensiveZone);
    f.rt.Step(12);
    f.Whistle()->CheckFoul();
    ASSERT_TRUE(f.Panel().IsActive());
    // The layout has to be applied first, or the button's rectangle could be out of date and the
    // tap miss it.
    f.rt.ApplyLayout();
    f.rt.InjectTap(f.Panel().IgnoreEpisodeButton->GetWorldRect().Center());
    // The injected tap takes effect in this frame, which closes the panel.
    f.rt.Step();
    EXPECT_FALSE(f.Panel().IsActive());
    ASSERT_GT(f.StepUntil([&] { return !f.m.Status->FoulDecisions.empty(); }), 0);
    EXPECT_TRUE(f.m.Status->FoulDecisions.back().IsIgnored);
    EXPECT_TRUE(f.m.Status->FoulDecisions.back().IsPlayOn);
    // The next situation starts without it.
    ASSERT_GT(f.StepUntil([&] { return !f.Paused(); }), 0);
    f.Raise<Sim::TravellingFoulEvent>(f.HomePlayer(3), Sim::FoulAreaZone::DefensiveZone);
    // This whistle is left untapped, so its record is an ignored one without the referee's choice
    // to play on.
    ASSERT_GT(f.StepUntil([&] { return f.m.Status->FoulDecisions.size() == 2; }), 0);
    EXPECT_FALSE(f.m.Status->FoulDecisions.back().IsPlayOn);
}

TEST(DecisionFlow, FreeThrowsAreThreeFromThreePointCells) {
    struct Case {
        int x, y;
        GameResumeKind resume;
        int shots;
        bool keepBall;
    };
    // The number of shots follows the cell where the defender stands. The neighbouring cells 5,2
    // and 5,3 lie on either side of the line and give 3 and 2 shots.
    const Case cases[] = {{12, 10, GameResumeKind::FreeThrows, 3, false},
                          {5, 2, GameResumeKind::FreeThrows, 3, false},
                          {25, 9, GameResumeKind::FreeThrowsAndPossession, 2, true},
                          {5, 3, GameResumeKind::FreeThrows, 2, false}};
    for (const Case& c : cases) {
        // A new match for each row, since the shots left and the records would carry over.
        FlowFixture f;
        Sim::Player* defender = f.AwayPlayer(0);
        Sim::Player* carrier = f.HomePlayer(4);
        f.Put(defender, c.x, c.y);
        f.Raise<Sim::ShootingFoul>(defender, carrier, Sim::FoulKind::PersonalShootingFoul,
                                   Sim::FoulAreaZone::OffensiveZone);
        f.Whistle()->CheckFoul();
        // The first list belongs to the defender, who is the first player handed to the event.
        f.Panel().Player1ActionList->DoPersonalFoul();
        if (c.resume == GameResumeKind::FreeThrows)
            f.Panel().SetFreeThrows(f.TeamIndex(f.m.Home));
        else
            f.Panel().SetFreeThrowsAndPossession(f.TeamIndex(f.m.Home));
        ASSERT_TRUE(f.Panel().Finish());
        ASSERT_GT(f.StepUntil([&] { return !f.Paused(); }), 0);
        EXPECT_EQ(f.m.Driver->FreeThrowShotsLeft(), c.shots) << c.x << "," << c.y;
        // The extra ball is remembered by the driver until the shots are over, apart from the
        // number of shots.
        EXPECT_EQ(f.m.Driver->TakePossessionAfterFreeThrows(), c.keepBall);
        EXPECT_TRUE(f.m.Home->HasPossession());
        EXPECT_EQ(f.home->Calls.back(), "FreeThrowPossession");
        // Free throws to the fouled team are right; adding the ball is right only half of the time.
        if (c.resume == GameResumeKind::FreeThrows) {
            EXPECT_TRUE(f.m.Status->FoulDecisions.back().DecisionKind.IsCorrect);
        }
    }
}

TEST(DecisionFlow, SentOffPlayersAreReplacedEvenWhileABannerShows) {
    FlowFixture f;
    Sim::Player* defender = f.HomePlayer(1);
    Sim::Player* forward = f.AwayPlayer(3);
    // Copies of the names: a replacement keeps the same player object and changes its name.
    std::string defenderName = defender->GetName(), forwardName = forward->GetName();
    // Puts the home banner in use before the foul, so that the send-off of a home player meets a
    // banner that is already showing.
    f.banners.Home->Substitute(f.HomePlayer(2), "Earlier Substitute");
    ASSERT_TRUE(f.banners.Home->IsActive());
    f.Raise<Sim::FightEvent>(defender, forward, Sim::FoulAreaZone::DefensiveZone);
    f.Whistle()->CheckFoul();
    f.Panel().Player1ActionList->DoDisqualifyingFoul();
    // A disqualification leaves the second player's list open for one more foul, so the technical
    // foul after it still counts.
    f.Panel().Player2ActionList->DoDisqualifyingFoul();
    f.Panel().Player2ActionList->DoTechnicalFoul();
    f.Panel().SetPossession(f.TeamIndex(f.m.Away));
    ASSERT_TRUE(f.Panel().Finish());
    ASSERT_GT(f.StepUntil([&] { return !f.Paused(); }), 0);
    EXPECT_TRUE(f.m.Status->FoulDecisions.back().DecisionKind.IsCorrect);
    // The flag is cleared with the replacement, because the object now stands for the substitute,
    // who may play.
    EXPECT_FALSE(defender->IsDisqualified);
    EXPECT_FALSE(forward->IsDisqualified);
    EXPECT_NE(defender->GetName(), defenderName);
    EXPECT_NE(forward->GetName(), forwardName);
}

TEST(DecisionFlow, AResumeTheSituationCannotGradeKeepsThePanelOpen) {
    FlowFixture f;
    auto foul = f.Raise<Sim::OffensiveFoul>(f.AwayPlayer(0), f.HomePlayer(4), Sim::FoulKind::PersonalOffensive,
                                            Sim::FoulAreaZone::OffensiveZone);
    f.Whistle()->CheckFoul();
    // The second player is the carrier, who commits the foul here. No team is chosen yet, so the
    // panel still holds its default resume, play on.
    f.Panel().Player2ActionList->DoPersonalFoul();
    // Finish returns false when the situation has no grade for the chosen resume. The panel then
    // stays open, turns to the possession page and shows the hint.
    EXPECT_FALSE(f.Panel().Finish()) << "an offensive foul has no grade for play on";
    EXPECT_TRUE(f.Panel().IsActive());
    EXPECT_TRUE(f.Panel().IsPossessionPageShown());
    EXPECT_TRUE(f.Panel().HintLabel->IsActiveSelf());
    // 150 frames are well beyond the 90 of the whistle's wait, so the flow is held by the open
    // panel and not by the timer.
    f.rt.Step(150);
    EXPECT_TRUE(f.m.Status->FoulDecisions.empty()) << "the flow waits for a finish that succeeds";
    f.Panel().SetPossession(f.TeamIndex(f.m.Away));
    // Choosing another resume takes the hint away at once, without a further frame.
    EXPECT_FALSE(f.Panel().HintLabel->IsActiveSelf());
    EXPECT_TRUE(f.Panel().Finish());
    ASSERT_GT(f.StepUntil([&] { return !f.m.Status->FoulDecisions.empty(); }), 0);
    EXPECT_TRUE(f.m.Status->FoulDecisions.back().DecisionKind.IsCorrect);
}

TEST(DecisionFlow, PanelControlsFollowTheActionsTaken) {
    FlowFixture f;
    f.Raise<Sim::TravellingFoulEvent>(f.HomePlayer(4), Sim::FoulAreaZone::DefensiveZone);
    Core::UI::FoulOverlayPanel& panel = f.Panel();
    f.Whistle()->CheckFoul();
    // The panel sets its buttons as frames pass, so a step is needed after each action before they
    // are checked.
    f.rt.Step();
    auto shown = [](Engine::Node* node) { return node->IsActiveSelf(); };
    // Travelling offers no fouls for a player, so the list stays hidden and the choice is to play
    // on or to stop the game.
    EXPECT_FALSE(shown(panel.Player1ActionList->GetNode()));
    EXPECT_TRUE(shown(panel.IgnoreEpisodeButton));
    EXPECT_TRUE(shown(panel.InterruptGameButton));
    EXPECT_FALSE(shown(panel.FinishEpisodeButton));
    panel.Interrupt();
    f.rt.Step();
    // Once the game is interrupted there is nothing left to ignore, and finishing becomes
    // possible.
    EXPECT_FALSE(shown(panel.IgnoreEpisodeButton));
    EXPECT_FALSE(shown(panel.InterruptGameButton));
    EXPECT_TRUE(shown(panel.FinishEpisodeButton));

    // A new situation on the panel forgets the last record and starts on the foul page.
    auto fight = std::make_shared<Sim::FightEvent>("", f.HomePlayer(1), f.AwayPlayer(3),
                                                   Sim::FoulAreaZone::DefensiveZone, f.Refs());
    panel.SetFoulEvent(fight);
    // Without this reset the decision on the travelling call would count for the fight too.
    EXPECT_FALSE(panel.IsDecided());
    f.rt.Step();
    EXPECT_FALSE(shown(panel.InterruptGameButton)) << "a two-player foul is never only interrupted";
    Core::UI::PlayerFoulActionList& list = *panel.Player1ActionList;
    EXPECT_TRUE(shown(list.PersonalFoulButton) && shown(list.TechnicalFoulButton) &&
                shown(list.DisqualifyingFoulButton));
    list.DoPersonalFoul();
    // A personal foul without a disqualification closes the list: the three buttons go and later
    // calls have no effect.
    EXPECT_FALSE(shown(list.PersonalFoulButton) || shown(list.TechnicalFoulButton) ||
                 shown(list.DisqualifyingFoulButton));
    list.DoDisqualifyingFoul(); // closed: ignored
    EXPECT_FALSE(list.GetRefereeDecision().IsDisqualifyingFoul);
    Core::UI::PlayerFoulActionList& other = *panel.Player2ActionList;
    // In the other order both are possible: a disqualification first leaves the personal and
    // technical fouls open, and one of them can be added to it.
    other.DoDisqualifyingFoul();
    EXPECT_TRUE(shown(other.PersonalFoulButton) && shown(other.TechnicalFoulButton));
    EXPECT_FALSE(shown(other.DisqualifyingFoulButton));
    other.DoPersonalFoul();
    EXPECT_FALSE(shown(other.TechnicalFoulButton));
    EXPECT_TRUE(other.GetRefereeDecision().IsPersonalFoul && other.GetRefereeDecision().IsDisqualifyingFoul);
    // The team chosen for one situation stays chosen for the next.
    panel.SetPossession(1);
    panel.SetFoulEvent(fight);
    // The fight is set again without a new choice of team: index 1, away, is kept, while the kind
    // of resume falls back to play on.
    EXPECT_EQ(panel.GetTeamWithPossession(), f.m.Away);
    EXPECT_EQ(panel.GetResumeKind(), GameResumeKind::TipOff);
}

// Takes a call whose button is showing, checks that a pause blocks and hides it, then lets the
// offer run out. The call must still be pending on entry, and no decision may have been recorded
// yet, or the wait for a record would end at once.
void ExpectPausedPressRefusedAndExpiry(FlowFixture& f, Sim::BackCourtButtonController& call, int expiryMinute) {
    f.m.Status->SetUserPaused(true);
    call.Process();
    EXPECT_TRUE(call.IsPending()) << "a press while paused is refused";
    f.rt.Step();
    EXPECT_FALSE(call.IsButtonShown()) << "hidden while paused";
    // The pause has to be lifted before the wait, because the offer counts clock time and the
    // clock must run for it to end.
    f.m.Status->SetUserPaused(false);
    ASSERT_GT(f.StepUntil([&] { return !f.m.Status->FoulDecisions.empty(); }), 0);
    const Sim::FoulDecisionOverview& record = f.m.Status->FoulDecisions.back();
    EXPECT_EQ(record.FoulKind, Sim::FoulKind::BackCourt);
    // An offer that runs out is recorded as an ignored foul, though no panel was opened for it.
    EXPECT_TRUE(record.IsIgnored);
    EXPECT_EQ(record.DecisionKind.HintKey, "IGNORED_FOUL");
    EXPECT_EQ(record.Minute, expiryMinute) << "the offer's length after the pass at 3:00";
    EXPECT_FALSE(call.IsButtonShown());
    EXPECT_EQ(call.OfferLeft(), 0);
}

// The offer lasts a clock minute at the match scene's pace and 3 real seconds (200 clock seconds) on a clock five
// times as fast.
TEST(DecisionFlow, BackCourtOfferRunsOutAfterAClockMinuteAndRefusesAPressWhilePaused) {
    // The minutes follow from a start at 3:00: 60 clock seconds end at 4:00, 200 end at 6:20,
    // which is in minute 6.
    for (auto [pace, expiryMinute] : {std::pair{0.05f, 4}, std::pair{0.01f, 6}}) {
        SCOPED_TRACE(pace);
        FlowFixture f;
        // The pace is set before Show, so that the length of the offer is worked out for this
        // clock.
        f.m.Time->SecondsPerGameTime = pace;
        Sim::BackCourtButtonController& call = *f.m.BackCourt;
        call.Show(f.HomePlayer(2));
        EXPECT_FALSE(call.IsButtonShown()) << "the button appears at the next clock change";
        ASSERT_GT(f.StepUntil([&] { return call.IsButtonShown(); }), 0);
        EXPECT_GT(call.OfferLeft(), 0.9f);
        // The value is kept because the share left when the button appears need not be exactly 1.
        const float shownAt = call.OfferLeft();
        f.StepUntil([&] { return call.OfferLeft() < shownAt; });
        EXPECT_LT(call.OfferLeft(), shownAt) << "the countdown runs with the clock";
        ExpectPausedPressRefusedAndExpiry(f, call, expiryMinute);
    }
}

TEST(DecisionFlow, AnInjuryCallOpensThePanelAndIsRefusedWhilePaused) {
    FlowFixture f;
    Sim::Player* hurt = f.AwayPlayer(2);
    // Setting the injury is enough: the button finds the hurt player by itself in the frames that
    // follow.
    hurt->Injury = Sim::InjuryKind::Hard;
    Sim::InjuryButtonController& call = *f.referee.InjuryButton;
    ASSERT_GT(f.StepUntil([&] { return call.IsButtonShown(); }), 0);
    EXPECT_EQ(call.PlayerWithInjury(), hurt);
    f.m.Status->SetUserPaused(true);
    call.ProcessInjury();
    // A press during a pause must leave the call open, so that the same button still works after
    // it.
    EXPECT_FALSE(call.IsProcessed());
    f.m.Status->SetUserPaused(false);
    call.ProcessInjury();
    // An injury call opens the panel directly, with no whistle to tap first, and the panel pauses
    // the match.
    EXPECT_TRUE(f.Panel().IsActive());
    EXPECT_TRUE(f.Paused());
    f.Panel().Interrupt();
    f.Panel().SetPossession(f.TeamIndex(f.m.Away));
    ASSERT_TRUE(f.Panel().Finish());
    ASSERT_GT(f.StepUntil([&] { return !f.Paused(); }), 0);
    const Sim::FoulDecisionOverview& record = f.m.Status->FoulDecisions.back();
    EXPECT_EQ(record.FoulKind, Sim::FoulKind::Injury);
    EXPECT_TRUE(record.DecisionKind.IsCorrect);
    // The resume after the decision brings on the substitute, so the same player object is healthy
    // again.
    EXPECT_EQ(hurt->Injury, Sim::InjuryKind::None) << "replaced in the same flow";
}

// Both calls work from the parts the match gives them; a scene that leaves one out names it in the log rather than
// showing a dead control.
TEST(DecisionFlow, TheCallsTakeTheMatchsPartsAndNameAMissingOne) {
    // The capture starts before the match is built, so messages from loading the scene and from
    // the first frames are both kept.
    Engine::LogCapture log;
    {
        FlowFixture f;
        EXPECT_EQ(f.referee.InjuryButton->Match.Teams, f.m.Teams);
        EXPECT_EQ(f.m.BackCourt->Match.Referee, f.m.Referee);
        // The condition never holds, so this just runs up to the limit of five frames and gives
        // both controls time to complain.
        f.StepUntil([] { return false; }, 5);
    }
    // Checked before the bare scene exists, because the same capture goes on to collect the
    // messages that scene is meant to cause.
    EXPECT_FALSE(log.Contains("ButtonController: the scene binds no"));

    Engine::HeadlessRuntime bare;
    // Both controls are added with nothing bound to them. They have to get through the frames and
    // name what they lack, the button as well as parts of the match.
    bare.LoadSceneNow("Bare", [](Engine::Scene& scene) {
        scene.Root()->AddComponent<Sim::InjuryButtonController>();
        scene.Root()->AddComponent<Sim::BackCourtButtonController>();
    });
    bare.Step(2);
    EXPECT_TRUE(log.Contains("InjuryButtonController: the scene binds no Button"));
    EXPECT_TRUE(log.Contains("InjuryButtonController: the scene binds no Match.Teams"));
    EXPECT_TRUE(log.Contains("BackCourtButtonController: the scene binds no Match.Time"));
}

} // namespace
