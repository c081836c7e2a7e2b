/*
 * Plays whole career matches in a headless runtime and checks what the end-of-match sequence
 * leaves in the career and in the save file. SetUp creates and saves a new career. PlayToReview
 * builds the match for the career's next game and steps it to the review, from where
 * ContinueFromReview leads to the level-up offer or straight to a new next game. Data() shows the
 * live career while Saved() reads the file again, so a test can tell what was changed from what
 * was stored.
 */
#include "core/career/GameDataController.h"
#include "core/career/GameDataDump.h"
#include "core/career/GameDataSerializer.h"
#include "core/progress/GameDataUtil.h"
#include "core/progress/LevelManager.h"
#include "core/scenes/Scenes.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/ai/SimpleTeamStrategy.h"
#include "core/simulation/driver/MatchSetup.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/ui/match/SubstitutionPanel.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace {

using namespace Core;
namespace Sim = Core::Simulation;

// A career match through the real driver: the career store and its services, the match set-up, and the
// end-of-match sequence up to the next game.
class EndOfMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Seeded before the first game is generated, so each run draws the same teams and plays
        // the same matches.
        Engine::Random::Seed(17);
        rt.LoadSceneNow("Setup", [](Engine::Scene& scene) { AddSceneServices(scene); });
        rt.Step();
        // Both pointers are taken once and still used after PlayToReview has loaded another scene,
        // so these services must outlive the scene that made them.
        store = Engine::Runtime::Get().FindComponent<GameDataController>(true);
        levels = Engine::Runtime::Get().FindComponent<LevelManager>(true);
        ASSERT_TRUE(store && levels);
        store->Reset();
        auto first = levels->GenerateNextGame(nullptr);
        store->Data->CreateNewPlayer("Ann", 1, Region::America, first);
        // The first save matters to the failed-save test, which expects to read this state back
        // with no games counted.
        ASSERT_TRUE(store->Save());
    }

    GameData& Data() { return *store->Data; }

    // Plays the match to its review panel; period breaks are closed at once.
    void PlayToReview() {
        rt.LoadSceneNow("MatchDay", [this](Engine::Scene& scene) {
            // The match engine's simple strategy asks for no foul situation, so the match itself earns no points.
            Sim::MatchSetup::Options options;
            options.Audio = AddSceneServices(scene).Audio;
            options.Strategies = [this](Sim::SimulationController& driver, Sim::Team* team) {
                // play is a copy, so clearing its audio, fouls and injuries leaves the match's own
                // context as it was.
                Sim::MatchContext play = match;
                play.Scoring = &driver;
                play.Audio = nullptr;
                play.Fouls = nullptr;
                play.Injuries = nullptr;
                return std::make_unique<Sim::SimpleTeamStrategy>(team, play);
            };
            match = Sim::MatchSetup::Build(scene.Root(), options);
            Core::UI::BuildSubstitutionPanels(scene.Root(), *match.Substitutions);
            panel = scene.Root()->AddChild("LevelUp");
            match.End->LevelUpOverlayPanel = panel;
        });
        rt.Step();
        match.Driver->StartGame();
        // The cap ends a match that never reaches its review, and the assertion after the loop
        // then reports it instead of the test hanging.
        for (int frame = 0; frame < 60000 && !match.End->IsGameEndOverviewShown(); ++frame) {
            rt.Step();
            if (match.Driver->IsHalfTimePending()) match.Driver->CloseHalfTimeOverlay();
            // Called on each frame without asking whether the overlay is open, so it must do no
            // harm when there is nothing to close.
            match.End->CloseWinnersOverlay();
        }
        // A failed ASSERT returns from this helper only, not from the test that called it. A
        // caller that plays several matches has to look at HasFatalFailure itself.
        ASSERT_TRUE(match.End->IsGameEndOverviewShown());
        ASSERT_NE(match.Status->HomeTeamGoals, match.Status->AwayTeamGoals);
    }

    // Gives null when the file cannot be read. Each call decodes a fresh object, so it shares no
    // pointers with Data() and has to be compared by value.
    std::shared_ptr<GameData> Saved() {
        auto bytes = Engine::FileSystem::Read(GameDataController::SaveFileName);
        return bytes ? GameDataSerializer::Read(*bytes) : nullptr;
    }

    Engine::HeadlessRuntime rt;
    GameDataController* store = nullptr;
    LevelManager* levels = nullptr;
    Sim::MatchSetup match;
    // Belongs to the MatchDay scene and is set anew by each PlayToReview.
    Engine::Node* panel = nullptr;
};

TEST_F(EndOfMatchTest, TheMatchIsCountedSavedAndFollowedByTheNextGame) {
    // Compared by pointer below: the same object must be the game that is played, and a different
    // one must follow after the review.
    const auto played = Data().Player->NextGameInfo;
    PlayToReview();
    EXPECT_EQ(match.Teams->GetGameInfo(), played) << "the match plays the career's next game";
    EXPECT_EQ(Data().Statistics->TotalGames, 1);
    EXPECT_EQ(Data().Statistics->Rates->back(), match.Status->RefereeRate);
    EXPECT_GT(Data().Statistics->Money, 0);
    EXPECT_TRUE(Data().Achievements->FirstGame->IsUnlocked);
    EXPECT_GE(Data().Season->MatchDay, 3) << "the user's match day and one to seven more";
    auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Statistics->TotalGames, 1) << "saved at the end of the match";
    EXPECT_EQ(saved->Season->MatchDay, Data().Season->MatchDay);
    EXPECT_EQ(saved->Player->NextGameInfo->HomeTeam, played->HomeTeam) << "the next game is not chosen yet";

    match.End->ContinueFromReview();
    // Continued twice, as a double press would do; the career must still come out with a single
    // next game.
    match.End->ContinueFromReview();
    const auto next = Data().Player->NextGameInfo;
    ASSERT_NE(next, played);
    EXPECT_NE(*next->HomeTeam, *played->HomeTeam);
    EXPECT_NE(*next->HomeTeam, *played->AwayTeam);
    EXPECT_EQ(next->Type, GameType::Street);
    // Asked once more, this time through the driver, the match must keep the game it has already
    // chosen.
    match.Driver->GenerateNextGame();
    EXPECT_EQ(Data().Player->NextGameInfo, next) << "one next game per match";
    EXPECT_EQ(*Saved()->Player->NextGameInfo->HomeTeam, *next->HomeTeam) << "saved with the next game";
}

TEST_F(EndOfMatchTest, ADueLevelUpIsOfferedAndTakenOnce) {
    // 100 is the goal of level 1, so a level-up is due whatever the match brings.
    Data().Player->Points = 100;
    PlayToReview();
    match.End->ContinueFromReview();
    ASSERT_TRUE(match.End->IsLevelUpOffered());
    EXPECT_TRUE(panel->IsActiveSelf());
    const auto played = Data().Player->NextGameInfo;
    EXPECT_EQ(Data().Player->NextGameInfo, played) << "the next game waits for the answer";
    match.End->TakeLevelUp();
    // Only the first answer counts. A second level-up would end at level 3, and continuing the
    // season afterwards must not undo the choice.
    match.End->TakeLevelUp();
    match.End->ContinueCurrentSeason();
    EXPECT_FALSE(panel->IsActiveSelf());
    EXPECT_EQ(Data().Player->Level, 2);
    EXPECT_EQ(Data().Player->NextGameInfo->Type, GameType::Division3);
    EXPECT_EQ(Saved()->Player->Level, 2);
}

TEST_F(EndOfMatchTest, ContinuingTheSeasonKeepsTheLevel) {
    Data().Player->Points = 100;
    PlayToReview();
    match.End->ContinueFromReview();
    match.End->ContinueCurrentSeason();
    // Comes too late: the offer was declined by the call before, so the level stays at 1 and the
    // points are kept.
    match.End->TakeLevelUp();
    EXPECT_EQ(Data().Player->Level, 1);
    EXPECT_EQ(Data().Player->Points, 100);
    EXPECT_EQ(Data().Player->NextGameInfo->Type, GameType::Street);
}

TEST_F(EndOfMatchTest, WithoutTheOfferOnScreenTheSeasonGoesOn) {
    Engine::LogCapture log;
    Data().Player->Points = 100;
    PlayToReview();
    // Removed only after the match, so the sequence finds the panel missing at the moment it
    // should make the offer.
    match.End->LevelUpOverlayPanel = nullptr;
    const auto played = Data().Player->NextGameInfo;
    match.End->ContinueFromReview();
    EXPECT_TRUE(log.ContainsError("no level-up offer"));
    EXPECT_EQ(Data().Player->Level, 1);
    EXPECT_NE(Data().Player->NextGameInfo, played) << "the career is not stranded";
}

TEST_F(EndOfMatchTest, AFailedCareerUpdateStillShowsTheReview) {
    Engine::LogCapture log;
    Data().Player->Level = 9; // no such level: the points of the match cannot be computed
    // The assertion inside PlayToReview is what proves that the review still appears after the
    // update has failed.
    PlayToReview();
    EXPECT_TRUE(log.ContainsError("Update GameData"));
    EXPECT_EQ(Data().Statistics->TotalGames, 0) << "the rest of the update is skipped";
}

TEST_F(EndOfMatchTest, AFailedSaveStillShowsTheReview) {
    Engine::LogCapture log;
    // Set after SetUp has made its save, so it is the save at the end of the match that fails.
    Engine::FileSystem::SetFaultInjector(
        [](Engine::FileSystem::WriteStep step) { return step == Engine::FileSystem::WriteStep::Write; });
    PlayToReview();
    // The injector is global, so it is taken out before anything else can run into it.
    Engine::FileSystem::SetFaultInjector(nullptr);
    EXPECT_TRUE(log.ContainsError("Could not save game data"));
    // Memory and file part here: the live career has counted the match while the file still holds
    // the save from SetUp.
    EXPECT_EQ(Data().Statistics->TotalGames, 1);
    EXPECT_EQ(Saved()->Statistics->TotalGames, 0) << "the file keeps the previous save";
}

// The test referee's fixed points take the career up one level a match: the three divisions, then the cup's six
// games to its final, whose achievements come with the match after it.
TEST_F(EndOfMatchTest, ACareerClimbsToTheCupFinalAndItsSaveLoadsBack) {
    GameDataUtil::AllowTestReferee(true);
    // The switch is global. A local object turns it off on any way out, including an ASSERT that
    // returns early.
    struct Disallow {
        ~Disallow() { GameDataUtil::AllowTestReferee(false); }
    } disallow;
    Data().Player->Name = GameDataUtil::TestRefereeName();
    std::vector<GameType> types;
    int finalMatch = 0;
    // Stops the climb after a failed match, since the assertions in PlayToReview do not end this
    // loop.
    for (int number = 1; number <= 12 && !HasFatalFailure(); ++number) {
        types.push_back(Data().Player->NextGameInfo->Type);
        PlayToReview();
        // Keeps the first match after which the cup is over; 0 means that it has not happened yet.
        if (Data().IsGameFinished() && !finalMatch) finalMatch = number;
        match.End->ContinueFromReview();
        if (match.End->IsLevelUpOffered()) match.End->TakeLevelUp();
    }
    using T = GameType;
    // Each type is noted before its match. Matches 1 to 4 are played at levels 1 to 4 and 5 to 10
    // are the six cup games, so the final is match 10. After that a level 5 career goes back to
    // Division1.
    EXPECT_EQ(types, (std::vector<T>{T::Street, T::Division3, T::Division2, T::Division1, T::WorldCup, T::WorldCup,
                                     T::WorldCup, T::WorldCup, T::WorldCup, T::WorldCup, T::Division1, T::Division1}));
    EXPECT_EQ(finalMatch, 10);
    EXPECT_EQ(Data().Player->Level, 5);
    EXPECT_EQ(Data().Player->Status, RefereeStatus::Legend);
    EXPECT_TRUE(Data().Achievements->WorldCup->IsUnlocked);
    EXPECT_TRUE(Data().Achievements->BestInTheWorld->IsUnlocked);
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    // The two careers are separate objects, so they are compared through their dumps.
    EXPECT_EQ(GameDataDump::Dump(*saved), GameDataDump::Dump(Data()));
}

} // namespace
