#include "ScreensFixture.h"
#include "core/career/GameInfo.h"
#include "core/localization/LocalizationManager.h"
#include "core/scenes/SceneBuilders.h"
#include "core/scenes/Scenes.h"
#include "core/simulation/driver/MatchSetup.h"
#include "core/simulation/teams/Coach.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/ui/match/CountdownRing.h"
#include "core/ui/match/FoulSceneBuilder.h"
#include "core/ui/match/MatchScreen.h"
#include "core/ui/match/PlayerFoulActionList.h"
#include "core/ui/match/PlayerInfo.h"
#include "core/ui/match/PlayerInfoDialog.h"
#include "core/ui/match/SubstitutionPanel.h"
#include "core/ui/match/TeamInfoPanel.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace {

namespace Sim = Core::Simulation;
using Core::UI::PlayerInfo;
using Core::UI::PlayerInfoDialog;
using Core::UI::TeamInfoPanel;

// A match with the screen's line-up panel and player dialog, after its first frame has given the roles.
class MatchScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Random::Seed(5);
        rt.LoadSceneNow("MatchDay", [this](Engine::Scene& scene) {
            Sim::MatchSetup::Options options;
            options.Audio = Core::AddSceneServices(scene).Audio;
            match = Sim::MatchSetup::Build(scene.Root(), options);
            Core::UI::BuildSubstitutionPanels(scene.Root(), *match.Substitutions);
            Core::UI::BuildFoulScene(scene.Root(), match);
            Core::UI::BuildMatchScreen(scene.Root(), match.Driver);
        });
        rt.Step(2);
        panel = rt.FindComponent<TeamInfoPanel>(true);
        dialog = rt.FindComponent<PlayerInfoDialog>(true);
        ASSERT_TRUE(panel && dialog);
    }
    std::vector<std::string> Names(Engine::Node* container) {
        std::vector<std::string> names;
        for (const auto& row : container->GetChildren())
            if (!row->IsDestroyed()) names.push_back(row->Find("PlayerName")->GetText()->GetPlainText());
        return names;
    }
    static std::vector<std::string> Expected(const Sim::Team& team, Sim::PlayerRole role) {
        std::vector<std::string> names;
        for (const Sim::Player* player : team.Players)
            if (player->Role == role)
                names.push_back("#" + std::to_string(player->GetNumber()) + " " + player->GetName());
        return names;
    }

    Engine::HeadlessRuntime rt;
    Sim::MatchSetup match;
    TeamInfoPanel* panel = nullptr;
    PlayerInfoDialog* dialog = nullptr;
};

TEST_F(MatchScreensTest, TheLineUpListsForwardsThenDefendersInTeamOrderAndIsReplacedForTheOtherTeam) {
    Sim::Team& home = *match.Home;
    Sim::Team& away = *match.Away;
    // One player of the home team has no role yet: he belongs to neither list.
    home.Players.front()->Role = Sim::PlayerRole::None;
    panel->Set(home);
    panel->Show();
    rt.Step();
    EXPECT_EQ(Names(panel->Forwards), Expected(home, Sim::PlayerRole::Forward));
    EXPECT_EQ(Names(panel->Defenders), Expected(home, Sim::PlayerRole::Defender));
    EXPECT_EQ(panel->Rows().size(), home.Players.size() - 1);

    panel->Set(away);
    rt.Step();
    EXPECT_EQ(Names(panel->Forwards), Expected(away, Sim::PlayerRole::Forward));
    EXPECT_EQ(Names(panel->Defenders), Expected(away, Sim::PlayerRole::Defender));
    EXPECT_EQ(panel->Rows().size(), away.Players.size());
}

TEST_F(MatchScreensTest, APlayerRowShowsNumberNamePositionAndStar) {
    auto& texts = *rt.FindComponent<Core::Localization::LocalizationManager>(true);
    Sim::Player& player = *match.Away->Players.back();
    player.Role = Sim::PlayerRole::Forward;
    player.IsSuperStar = true;
    panel->Set(*match.Away);
    PlayerInfo* row = nullptr;
    for (PlayerInfo* each : panel->Rows())
        if (each->PlayerName->GetText()->GetPlainText().find(player.GetName()) != std::string::npos) row = each;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->PlayerName->GetText()->GetText(), "<color=" + std::string(Core::UI::Palette::Markup::PlayerNumber) +
                                                         ">#" + std::to_string(player.GetNumber()) + "</color> " +
                                                         player.GetName());
    EXPECT_EQ(row->Position->GetText()->GetPlainText(), "FW");
    EXPECT_TRUE(row->SuperStarIcon->IsActiveSelf());
    EXPECT_EQ(PlayerInfo::GetPositionText(Sim::PlayerRole::Defender, texts), "DF");
    EXPECT_THROW(PlayerInfo::GetPositionText(Sim::PlayerRole::None, texts), std::out_of_range);
}

TEST_F(MatchScreensTest, TheDialogTellsAPlayerFromACoachAndTheDecisionListsOpenIt) {
    Sim::Player& player = *match.Home->Players.front();
    player.IsSuperStar = false;
    dialog->Set(player);
    EXPECT_EQ(dialog->PlayerName->GetText()->GetPlainText(),
              std::to_string(player.GetNumber()) + ". " + player.GetName());
    EXPECT_TRUE(dialog->FoulsLabel->IsActiveSelf());
    EXPECT_EQ(dialog->FoulsLabel->GetText()->GetPlainText(), "Fouls in this game: 0");
    EXPECT_FALSE(dialog->SuperStarLabel->IsActiveSelf());

    dialog->Set(*match.Home->Coach);
    EXPECT_FALSE(dialog->FoulsLabel->IsActiveSelf());
    EXPECT_FALSE(dialog->SuperStarLabel->IsActiveSelf());
    EXPECT_NE(dialog->PlayerName->GetText()->GetPlainText().find(match.Home->GetTeamName()), std::string::npos);

    auto lists = rt.FindAllComponents<Core::UI::PlayerFoulActionList>(true);
    ASSERT_FALSE(lists.empty());
    for (auto* list : lists) {
        ASSERT_TRUE(list->InfoDialog);
        list->InfoDialog(&player);
        EXPECT_TRUE(dialog->IsShown());
        dialog->Cancel();
    }
}

// The match scene as the game builds it, on the recording audio backend: the venue's crowd from the start (a street
// has none), the whistle's own sound when the referee taps it, and no click in its place.
class MatchSoundsTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        runtime->RegisterScene("MatchDay", Core::BuildMatchDayScene);
    }
    Engine::RecordingAudio& Audio() { return runtime->Headless().GetAudio(); }
    // Starts the match and plays until the first whistle shows; false when none came in ten game minutes.
    bool PlayToTheWhistle() {
        Tap("MatchDay/GameStatusOverlay/Panel/StartGameButton");
        for (int frame = 0; frame < 600 * 60; ++frame) {
            if (runtime->FindNode("MatchDay/FoulWhistle")->IsActiveInHierarchy()) return true;
            runtime->Step();
        }
        return false;
    }
};

TEST_F(MatchSoundsTest, TheVenuesCrowdPlaysFromTheStartAndTheWhistleTapBlowsIt) {
    struct Case {
        Core::GameType type;
        const char* crowd; // the clip that plays, or none
    };
    for (const Case& c : {Case{Core::GameType::Street, nullptr}, Case{Core::GameType::Division3, "Crowd1"},
                          Case{Core::GameType::WorldCup, "Crowd2"}}) {
        SCOPED_TRACE(int(c.type));
        Engine::Random::Seed(3);
        Load("MainMenu");
        // A referee of one's own: the match is the career's next game, not the scene's demonstration.
        Store()->Data->Player->Name = "Referee";
        Store()->Data->Player->NextGameInfo->Type = c.type;
        Audio().Clear();
        Load("MatchDay");
        EXPECT_EQ(Audio().CountPlays("Stadiums/"), c.crowd ? 1 : 0);
        if (c.crowd) {
            EXPECT_EQ(Audio().CountPlays(c.crowd), 1);
        }

        ASSERT_TRUE(PlayToTheWhistle());
        Audio().Clear();
        Tap("MatchDay/FoulWhistle");
        EXPECT_EQ(Audio().CountPlays("Match/Whistle"), 1);
        EXPECT_EQ(Audio().CountPlays("UI/Click"), 0);
        EXPECT_TRUE(Shown("MatchDay/FoulOverlay"));
    }
}

// The whistle counts its 1.5 s down on a ring of dots that go out one by one; the call buttons carry rings that
// follow their offers.
class MatchCountdownTest : public MatchSoundsTest {};

TEST_F(MatchCountdownTest, TheWhistlesRingEmptiesOverItsWaitAndTheCallsFollowTheirOffers) {
    Engine::Random::Seed(3);
    Load("MainMenu");
    Store()->Data->Player->Name = "Referee";
    Load("MatchDay");
    ASSERT_TRUE(PlayToTheWhistle());
    Engine::Node* countdown = runtime->FindNode("MatchDay/FoulWhistle/Countdown");
    ASSERT_TRUE(countdown);
    const auto* ring = countdown->GetComponent<Core::UI::CountdownRing>();
    ASSERT_TRUE(ring);
    EXPECT_GE(ring->LitDots(), Core::UI::CountdownRing::Dots - 1) << "full as the whistle shows";
    runtime->Step(45); // half of the 1.5 s at 60 frames a second
    EXPECT_NEAR(ring->LitDots(), Core::UI::CountdownRing::Dots / 2, 1);
    int lastLit = ring->LitDots();
    while (runtime->FindNode("MatchDay/FoulWhistle")->IsActiveInHierarchy()) {
        lastLit = ring->LitDots();
        runtime->Step();
    }
    EXPECT_LE(lastLit, 1) << "empty when the wait is over";

    for (const char* call : {"MatchDay/InjuryCall/Countdown", "MatchDay/BackCourtCall/Countdown"})
        EXPECT_TRUE(runtime->FindNode(call) && runtime->FindNode(call)->GetComponent<Core::UI::CountdownRing>())
            << call;
}

// The game's match scene binds every screen element of the driver, its header and the end-of-match sequence: one
// it left out would be a dead control, named in the log.
using MatchSceneTest = ScreensFixture;

TEST_F(MatchSceneTest, BindsEveryElementOfTheMatch) {
    Engine::LogCapture log;
    Load("MainMenu");
    Load("MatchDay");
    EXPECT_EQ(log.Count("the scene binds no"), 0);
}

} // namespace

namespace {

class MatchWhistleTest : public ScreensFixture {};

// The whistle is a target of at least 120 canvas px that keeps its size the whole time it is shown.
TEST_F(MatchWhistleTest, TheWhistleIsALargeTargetOfOneSize) {
    Engine::Random::Seed(1);
    Load("MatchDay");
    Tap("MatchDay/GameStatusOverlay/Panel/StartGameButton");
    Engine::Node* whistle = Node("MatchDay/FoulWhistle");
    ASSERT_TRUE(whistle);
    int frames = 0;
    while (!whistle->IsActiveInHierarchy() && frames++ < 60 * 600)
        runtime->Step();
    ASSERT_TRUE(whistle->IsActiveInHierarchy()) << "no whistle in ten minutes";
    runtime->ApplyLayout();
    const Engine::Rect first = whistle->GetWorldRect();
    EXPECT_GE(first.w, 120);
    EXPECT_GE(first.h, 120);
    for (int i = 0; i < 60 && whistle->IsActiveInHierarchy(); ++i) {
        runtime->Step();
        runtime->ApplyLayout();
        EXPECT_EQ(whistle->GetWorldRect().w, first.w);
        if (const Engine::Animator* animator = whistle->GetAnimator()) {
            EXPECT_EQ(animator->Evaluate(Engine::Time::Now()).scale, 1.0f) << "frame " << i;
            EXPECT_EQ(animator->Evaluate(Engine::Time::Now()).alpha, 1.0f) << "frame " << i;
        }
    }
}

} // namespace
