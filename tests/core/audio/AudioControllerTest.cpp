/*
 * Runs the audio, click and vibration components in small scenes on the headless runtime, which
 * records plays, vibrations and opened links instead of producing them. The tests change the
 * career settings or a captured flag, call the controller or click a button, and then compare
 * those records. Loops carry a condition that is looked at as the runtime steps, so a changed flag
 * needs a Step before its effect can be seen.
 */
#include "core/audio/AudioController.h"
#include "core/audio/ButtonClickBase.h"
#include "core/audio/SoundController.h"
#include "core/audio/VibrationController.h"
#include "core/career/GameDataController.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace {

using Core::Audio::AudioController;
using Core::Audio::VibrationController;

// A scene with the career store, the scene's audio and the vibration, as every game scene has them.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { Load("Game"); }

    // Also serves to change scenes in the middle of a test. The audio and store pointers are
    // fetched again after each load, so a copy taken earlier must not be used afterwards. A failed
    // ASSERT leaves only this method: from SetUp it keeps the test body from running, but a test
    // that calls Load itself carries on.
    void Load(const std::string& name) {
        runtime.LoadSceneNow(name, [this](Engine::Scene& scene) {
            scene.Root()->AddChild("Store")->AddComponent<Core::GameDataController>();
            scene.Root()->AddChild("Audio")->AddComponent<AudioController>();
            scene.Root()->AddChild("Vibration")->AddComponent<VibrationController>();
            Engine::Node* button = scene.Root()->AddChild("Button");
            button->AddButton();
            button->AddComponent<Core::Audio::ButtonClick>();
            Engine::Node* store = scene.Root()->AddChild("Store page");
            store->AddButton();
            auto* page = store->AddComponent<Core::Audio::OurGameButton>();
            page->GooglePlayLink = "https://example.org/other-game";
            page->AppStoreLink = "https://example.org/unused";
            Engine::Node* save = scene.Root()->AddChild("Save");
            save->AddButton();
            save->AddComponent<Core::Audio::SaveGameButton>();
        });
        audio = runtime.FindComponent<AudioController>(true);
        store = runtime.FindComponent<Core::GameDataController>(true);
        ASSERT_TRUE(audio && store && store->Data);
    }
    // Gives the live settings of the career, so a test flips a switch by assigning to it and the
    // next call to a controller sees it.
    Core::SettingsData& Settings() { return *store->Data->Settings; }
    int Plays(const std::string& part) { return runtime.Headless().GetAudio().CountPlays(part); }

    // Each test has its own runtime, so play counts start from zero and add up until the test
    // ends, across scene loads too.
    Engine::HeadlessRuntime runtime;
    AudioController* audio = nullptr;
    Core::GameDataController* store = nullptr;
};

TEST_F(AudioTest, TheShippedClipsFillEveryGroup) {
    for (const auto* group : {&audio->Moves, &audio->Tackles, &audio->Passes, &audio->Stadiums, &audio->Scores,
                              &audio->Misses, &audio->Fouls})
        EXPECT_FALSE(group->empty());
    // The capture must exist before the first play, because a missing clip shows up as a logged
    // error.
    Engine::LogCapture log;
    for (Engine::AudioSource* source : {&audio->ButtonClick, &audio->SwitchButtonClick, &audio->ItemSelection,
                                        &audio->Whistle, &audio->GameSave, &audio->BackCourt, &audio->Injury})
        EXPECT_TRUE(audio->DoPlay(*source));
    // No step runs between the rounds, yet three tackles are counted below: these sounds may
    // overlap, unlike the move sounds.
    for (int i = 0; i < 3; ++i) {
        audio->PlayTackle();
        audio->PlayPass();
        audio->PlayMiss();
        audio->PlayScore();
        audio->PlayFoul();
    }
    EXPECT_FALSE(log.ContainsError("not found")) << "a default clip is missing";
    EXPECT_EQ(Plays("Whistle"), 1);
    EXPECT_EQ(Plays("Tackle"), 3);
}

TEST_F(AudioTest, SoundOffPlaysNothingAndRecordsNoLoop) {
    Settings().Sound = false;
    EXPECT_FALSE(audio->DoPlay(audio->Whistle));
    audio->PlayMove();
    audio->PlayScore();
    // The condition holds throughout, so only the sound switch can be the reason that no loop is
    // recorded.
    audio->PlayInjury(true, [] { return true; });
    audio->PlayStadiumAmbience(true, [] { return true; });
    EXPECT_EQ(audio->LoopCount(), 0u);
    EXPECT_TRUE(runtime.Headless().GetAudio().Plays().empty());
    // A loop asked for while the sound was off does not start once it is back on.
    Settings().Sound = true;
    runtime.Step(5);
    EXPECT_FALSE(audio->Injury.IsPlaying());
    EXPECT_TRUE(runtime.Headless().GetAudio().Plays().empty());
}

TEST_F(AudioTest, ALoopStopsWhenItsConditionFails) {
    bool shown = true;
    audio->PlayBackCourt(true, [&] { return shown; });
    EXPECT_TRUE(audio->BackCourt.IsPlaying());
    EXPECT_EQ(audio->LoopCount(), 1u);
    // Asking again for a loop that is already playing leaves it alone, so the count of plays stays
    // at 1.
    audio->PlayBackCourt(true, [&] { return shown; });
    EXPECT_EQ(Plays("BackCourt"), 1) << "a single loop restarted";
    runtime.Step(30);
    EXPECT_TRUE(audio->BackCourt.IsPlaying());
    // Changing the flag alone stops nothing. The loop ends in the following step, which also takes
    // it off the list.
    shown = false;
    runtime.Step();
    EXPECT_FALSE(audio->BackCourt.IsPlaying());
    EXPECT_EQ(audio->LoopCount(), 0u);
}

TEST_F(AudioTest, OneCrowdAtATime) {
    bool finished = false;
    for (int i = 0; i < 10; ++i)
        audio->PlayStadiumAmbience(true, [&] { return !finished; });
    EXPECT_EQ(Plays("Crowd"), 1);
    finished = true;
    runtime.Step();
    // The test doesn't know which crowd was chosen, so it looks at every one.
    for (const auto& crowd : audio->Stadiums)
        EXPECT_FALSE(crowd.IsPlaying());
}

TEST_F(AudioTest, MoveSoundsNeverOverlap) {
    // All twenty calls come within one frame, while the first clip is still sounding, so the other
    // nineteen are dropped.
    for (int i = 0; i < 20; ++i)
        audio->PlayMove();
    EXPECT_EQ(Plays("Moves"), 1);
    runtime.Step(120); // every step clip is shorter than two seconds
    audio->PlayMove();
    EXPECT_EQ(Plays("Moves"), 2);
}

TEST_F(AudioTest, ClickComponentsPlayTheirOwnSound) {
    runtime.FindNode("Button")->GetButton()->Click();
    EXPECT_EQ(Plays("Click"), 1);
    runtime.FindNode("Save")->GetButton()->Click();
    EXPECT_EQ(Plays("Save"), 1);
    EXPECT_EQ(Plays("Click"), 1) << "the save control plays the save sound instead of the click";
    Settings().Sound = false;
    runtime.FindNode("Button")->GetButton()->Click();
    EXPECT_EQ(Plays("Click"), 1);
    // The link opens although the sound is off, and the exact comparison shows that GooglePlayLink
    // is used and AppStoreLink is not.
    runtime.FindNode("Store page")->GetButton()->Click();
    EXPECT_EQ(runtime.Headless().openedAddresses, (std::vector<std::string>{"https://example.org/other-game"}));
}

TEST_F(AudioTest, EachSceneHasItsOwnAudioAndVibrationLivesOn) {
    auto* vibration = runtime.FindComponent<VibrationController>(true);
    // The new scene adds a vibration controller of its own, yet one is left after the step, and
    // comparing the pointers proves that it is the first one. The audio controller is replaced
    // instead.
    Load("MatchDay");
    runtime.Step();
    EXPECT_EQ(runtime.FindAllComponents<AudioController>(true).size(), 1u);
    auto vibrations = runtime.FindAllComponents<VibrationController>(true);
    ASSERT_EQ(vibrations.size(), 1u);
    EXPECT_EQ(vibrations[0], vibration);
}

TEST_F(AudioTest, VibrationFollowsTheSwitch) {
    auto* vibration = runtime.FindComponent<VibrationController>(true);
    vibration->Vibrate();
    EXPECT_EQ(runtime.Headless().vibrations.size(), 1u);
    // The count stays at 1 because the second call is ignored, not because the first record was
    // removed.
    Settings().Vibration = false;
    vibration->Vibrate();
    EXPECT_EQ(runtime.Headless().vibrations.size(), 1u);
}

// The crowd plays for league and cup matches until the final whistle, and never in the street.
TEST(SoundControllerTest, TheCrowdFollowsTheMatch) {
    for (Core::GameType type : {Core::GameType::Street, Core::GameType::Division3, Core::GameType::WorldCup}) {
        // A new runtime for each type keeps the career and the crowd of one round out of the next.
        Engine::HeadlessRuntime runtime;
        runtime.LoadSceneNow("Career", [](Engine::Scene& scene) {
            scene.Root()->AddChild("Store")->AddComponent<Core::GameDataController>();
        });
        // The type is set in an earlier scene because the crowd is expected as soon as MatchDay
        // has loaded, before any step. It reaches the match through the career data that the
        // second store picks up.
        runtime.FindComponent<Core::GameDataController>(true)->Data->Player->NextGameInfo->Type = type;
        bool finished = false;
        runtime.LoadSceneNow("MatchDay", [&](Engine::Scene& scene) {
            scene.Root()->AddChild("Store")->AddComponent<Core::GameDataController>();
            scene.Root()->AddChild("Audio")->AddComponent<AudioController>();
            auto* sound = scene.Root()->AddChild("Sound")->AddComponent<Core::Audio::SoundController>();
            // Assigned while the scene is being built, so the condition is in place by the time
            // the crowd is expected to play. It reads finished by reference, which lets the test
            // end the match later.
            sound->MatchGoesOn = [&finished] { return !finished; };
        });
        auto* audio = runtime.FindComponent<AudioController>(true);
        auto crowdPlaying = [&] {
            for (const auto& crowd : audio->Stadiums)
                if (crowd.IsPlaying()) return true;
            return false;
        };
        bool street = type == Core::GameType::Street;
        EXPECT_EQ(crowdPlaying(), !street) << int(type);
        runtime.Step(60);
        EXPECT_EQ(crowdPlaying(), !street) << int(type);
        finished = true;
        runtime.Step();
        EXPECT_FALSE(crowdPlaying()) << int(type);
    }
}

} // namespace
