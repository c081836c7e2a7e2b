/*
 * Checks that what a player does is in the save file as soon as it is done, and that the hub
 * reports what changed since the last visit. Most tests write a sample career, act on it by taps,
 * then drop the runtime without another step and start a new run that can know only what the file
 * holds. Others cover the opposite rule, that a first run or an abandoned new career must not
 * write over or create a save. The hub's notices are tested by noting events before the scene is
 * loaded.
 */
#include "ScreensFixture.h"

#include "core/career/CareerEvents.h"
#include "core/career/EmailData.h"
#include "core/career/GameData.h"
#include "core/progress/LevelManager.h"
#include "core/ui/ConfirmationDialog.h"
#include "core/ui/SampleCareer.h"
#include "core/ui/hub/AchievementItem.h"
#include "core/ui/hub/AchievementItemInfoDialog.h"
#include "core/ui/hub/HomeGameController.h"

#include <functional>

namespace {

using namespace Core;

// Each action that changes the career, then the end of the run with no further step (no save control, no match,
// no closed window): the next run finds the career as the action left it.
class KeptActionsTest : public ScreensFixture {
protected:
    // Writes the career and starts a run on it but loads no scene, so the caller can go to the
    // hub, the menu or the interview.
    void WriteSample(bool withInterview = false) {
        LevelManager levels(nullptr, nullptr);
        auto career = UI::SampleCareer::Make(UI::SampleCareer::Kind::League, &levels);
        if (withInterview)
            career->Interview = std::make_shared<InterviewData>(InterviewData{InterviewKind::MatchFixingGames});
        ASSERT_TRUE(
            Engine::FileSystem::WriteAtomic(GameDataController::SaveFileName, GameDataSerializer::Write(*career)));
        Restart();
    }
    void OpenHub() {
        WriteSample();
        Load("Game", 3);
    }
    // The run ends as a killed process ends: nothing more of it runs.
    std::shared_ptr<GameData> KilledAndStartedAgain() {
        // The old runtime is destroyed before the new one starts, with no step between, so a
        // change still waiting to be saved is lost. The record returned belongs to the new run.
        runtime.reset();
        Restart();
        Load("MainMenu", 2);
        return Store()->Data;
    }
};

TEST_F(KeptActionsTest, APurchase) {
    OpenHub();
    // Copied before the purchase; the record itself changes with it.
    const int32_t money = Store()->Data->Statistics->Money;
    ASSERT_FALSE(Store()->Data->Shop->SmartPhone->IsBought);
    Tap("Game/Sections/ShopButton");
    Tap("Game/ShopPanel/Overlay/Panel/Body/Pages/Page1/SMARTPHONE");
    Tap("Game/ShopBuyDialog/Panel/Ok");
    auto data = KilledAndStartedAgain();
    EXPECT_TRUE(data->Shop->SmartPhone->IsBought);
    EXPECT_EQ(data->Statistics->Money, money - data->Shop->SmartPhone->Cost);
}

TEST_F(KeptActionsTest, AnEMailAnswerAndWhatTheViewSaysOfIt) {
    OpenHub();
    // The first row of the list is the last e-mail of the record, as the check on back() below
    // shows.
    const std::string list = "Game/EmailsPanel/Overlay/Panel/Body/EmailsList/Content/Email1";
    const std::string view = "Game/EmailsPanel/Overlay/Panel/Body/EmailView/";
    Tap("Game/Sections/EmailsButton");
    Tap(list);
    ASSERT_TRUE(Shown(view + "RejectButton"));
    EXPECT_FALSE(Shown(view + "Outcome")) << "an open offer has no outcome yet";
    Tap(view + "RejectButton");
    EXPECT_FALSE(Shown(view + "RejectButton"));
    EXPECT_EQ(Text(view + "Outcome"), "Rejected");

    auto data = KilledAndStartedAgain();
    EXPECT_EQ(data->Emails->back()->SelectedAction, EmailActionKind::Reject);

    // An offer settled with no answer says so.
    data->Emails->back()->SelectedAction = EmailActionKind::None;
    // Processed with no action chosen is how an expired offer looks in the record, as opposed to
    // one that was rejected.
    data->Emails->back()->SetProcessed(true);
    ASSERT_TRUE(Store()->Save());
    Load("Game", 3);
    Tap("Game/Sections/EmailsButton");
    Tap(list);
    EXPECT_FALSE(Shown(view + "AcceptButton"));
    EXPECT_EQ(Text(view + "Outcome"), "Expired: not answered in time");
}

TEST_F(KeptActionsTest, AnInterviewAnswer) {
    // The interview scene needs an interview in the career, which the plain sample is not given
    // here.
    WriteSample(true);
    Load("Interview", 3);
    ASSERT_TRUE(Store()->Data->Interview);
    const int32_t before = Store()->Data->Statistics->SocialNetworkSubscribers;
    Tap("Interview/InterviewPanel/LeftButton");
    ASSERT_TRUE(Shown("Interview/InterviewResultPanel"));
    const int32_t after = Store()->Data->Statistics->SocialNetworkSubscribers;
    auto data = KilledAndStartedAgain();
    EXPECT_EQ(data->Statistics->SocialNetworkSubscribers, after);
    // Had the answer changed nothing, the equality above would hold even without a save.
    EXPECT_NE(after, before) << "the answer changed the audience";
}

TEST_F(KeptActionsTest, ASettingOfACareer) {
    OpenHub();
    // The tap toggles the setting, so it has to be on to begin with.
    ASSERT_TRUE(Store()->Data->Settings->Sound);
    Load("Settings", 2);
    Tap("Settings/Rows/Sound");
    ASSERT_FALSE(Store()->Data->Settings->Sound);
    EXPECT_FALSE(KilledAndStartedAgain()->Settings->Sound);
}

TEST_F(KeptActionsTest, WhatIsInMemoryWhenTheSystemSuspendsOrTheWindowCloses) {
    for (auto kind : {Engine::InputEvent::Kind::Suspend, Engine::InputEvent::Kind::Quit}) {
        // Each round writes the sample anew, so the sum from the first round cannot make the
        // second pass.
        OpenHub();
        // Set straight in memory, with no action that would save it; only the event below can
        // bring it to the file.
        Store()->Data->Statistics->Money = 4'321;
        runtime->InjectEvent({kind, {}, 0, {}});
        // The injected event is given one step to be handled before the run is killed.
        runtime->Step(1);
        EXPECT_EQ(KilledAndStartedAgain()->Statistics->Money, 4'321) << int(kind);
    }
}

// A first run writes nothing until a referee is created: not for a setting, not when suspended.
TEST_F(KeptActionsTest, AFirstRunWritesNoCareer) {
    Load("MainMenu", 2);
    Load("Settings", 2);
    Tap("Settings/Rows/Sound");
    runtime->InjectEvent({Engine::InputEvent::Kind::Suspend, {}, 0, {}});
    runtime->Step(1);
    EXPECT_FALSE(Saved());
    // Only the restart matters here, which ends in the main menu; the record it returns is not
    // needed.
    KilledAndStartedAgain();
    EXPECT_FALSE(Interactable("MainMenu/Menu/ContinueButton"));
    Tap("MainMenu/Menu/NewGameButton");
    EXPECT_EQ(SceneName(), "PlayerCreation") << "no career to replace, so no question";
}

// Starting anew and going back from the creation leaves the saved career to continue, on disk and in the menu.
TEST_F(KeptActionsTest, BackFromANewCareersCreation) {
    OpenHub();
    const std::string name = Store()->Data->Player->Name.value_or("");
    Load("MainMenu", 2);
    Tap("MainMenu/Menu/NewGameButton");
    Tap("MainMenu/NewGameConfirmationDialog/Panel/Ok", 3);
    ASSERT_EQ(SceneName(), "PlayerCreation");
    // From here the career in memory is a blank one while the file still holds the old one. Saving
    // the blank one now would destroy the player's career.
    ASSERT_TRUE(Store()->Data->IsDefault());
    Load("Settings", 2);
    Tap("Settings/Rows/Sound");
    EXPECT_EQ(Saved()->Player->Name, name) << "a setting touched meanwhile does not overwrite the career";
    Load("PlayerCreation", 2);
    Tap("PlayerCreation/PlayerNamePanel/BackButton", 3);
    ASSERT_EQ(SceneName(), "MainMenu");
    EXPECT_TRUE(Interactable("MainMenu/Menu/ContinueButton"));
    // Going back puts the saved career into memory again, so the menu continues the old one and
    // not the blank.
    EXPECT_EQ(Store()->Data->Player->Name, name);
}

// Back on the hub after a match: a level change gets its own dialog with the reason and the new goal, and the
// match's achievements a toast; a locked achievement tells how to earn it.
TEST_F(KeptActionsTest, TheHubTellsWhatTheMatchChanged) {
    WriteSample();
    Load("MainMenu", 2);
    // Used again after several scene loads, so this component has to outlive the scenes.
    auto* events = runtime->FindComponent<CareerEvents>(true);
    ASSERT_TRUE(events);
    events->NoteLevelChange(2, 3);
    // The toast names what the second list has and the first lacks: three achievements less the
    // one already there leaves two.
    events->NoteUnlocked({"FIRST_GAME"}, {"FIRST_GAME", "NO_CORRUPTION", "SEASON"});
    Load("Game", 3);
    auto* hub = runtime->FindComponent<UI::HomeGameController>(true);
    ASSERT_TRUE(hub && hub->LevelChangeNotice);
    EXPECT_TRUE(Shown("Game/LevelChangeNotice"));
    runtime->ApplyLayout();
    // The centre of the notice is hit-tested after a fresh layout. Whatever lies beneath may
    // answer, but not the notice or its two texts, or it would block taps on the hub.
    Engine::Node* hit = runtime->HitTest(hub->LevelChangeNotice->GetWorldRect().Center());
    EXPECT_TRUE(hit != hub->LevelChangeNotice && hit != hub->LevelChangeTitle && hit != hub->LevelChangeText)
        << "it takes no taps";
    EXPECT_EQ(hub->LevelChangeTitle->GetText()->GetPlainText(), "Promoted!");
    const std::string text = hub->LevelChangeText->GetText()->GetPlainText();
    EXPECT_NE(text.find("level 3"), std::string::npos) << text;
    EXPECT_NE(text.find("300"), std::string::npos) << "the new level's goal: " << text;
    EXPECT_EQ(Text("Game/SaveNotice/Text"), "Achievement unlocked: Clean hands, Full season") << "each one once";

    // Told once: the next visit to the hub is quiet.
    Load("MainMenu", 2);
    Load("Game", 3);
    // Each load builds the hub anew, so the pointer from the visit before must not be used.
    hub = runtime->FindComponent<UI::HomeGameController>(true);
    EXPECT_FALSE(Shown("Game/LevelChangeNotice"));
    EXPECT_FALSE(Shown("Game/SaveNotice"));

    events->NoteLevelChange(3, 2);
    Load("Game", 3);
    hub = runtime->FindComponent<UI::HomeGameController>(true);
    EXPECT_EQ(hub->LevelChangeTitle->GetText()->GetPlainText(), "Down a level");
    // Turns seconds into steps at 60 a second, with two to spare: 5 seconds would give 302.
    runtime->Step(int(UI::HomeGameController::LevelChangeSeconds * 60) + 2);
    EXPECT_FALSE(Shown("Game/LevelChangeNotice")) << "it leaves by itself";

    // Searches depth first by name, so the test need not know the card's path. A lambda cannot
    // name itself, hence the std::function captured by reference.
    std::function<Engine::Node*(Engine::Node*)> named = [&](Engine::Node* node) -> Engine::Node* {
        if (node->GetName() == "TOP_BLOGGER") return node;
        for (const auto& child : node->GetChildren())
            if (Engine::Node* found = named(child.get())) return found;
        return nullptr;
    };
    Engine::Node* card = named(runtime->GetScene()->Root());
    ASSERT_TRUE(card);
    auto* item = card->GetComponent<UI::AchievementItem>();
    ASSERT_TRUE(item);
    EXPECT_TRUE(card->GetButton()->interactable) << "a locked one can be tapped";
    item->ShowInfo();
    auto* info = runtime->FindComponent<UI::AchievementItemInfoDialog>(true);
    ASSERT_TRUE(info);
    // The description is the condition to be met, so a locked achievement tells the player what to
    // do.
    EXPECT_EQ(info->Description->GetText()->GetPlainText(), "Reach a million subscribers.");
}

} // namespace
