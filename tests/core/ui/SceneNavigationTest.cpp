/*
 * Checks the way from a tap to another scene, together with the loading dots, the list of scenes,
 * the failure log and the links in texts. The tests run on a headless runtime: they build small
 * scenes from lambdas, call a component or inject taps, and then read the scene's name, the log or
 * the opened addresses. Injected taps wait for the next Step, so several can be put into one
 * frame. A LogCapture has to exist before the action whose messages it is to catch.
 */
#include "core/logs/LogsManager.h"
#include "core/navigation/SceneLoader.h"
#include "core/scenes/LoadingBar.h"
#include "core/scenes/Scenes.h"
#include "core/ui/HyperLink.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessPlatform.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Core::SceneLoader;

// Two scenes, "From" with a loader and a button that counts taps, and "To".
class SceneLoaderTest : public ::testing::Test {
protected:
    // "To" is only registered by name here, for the loader to find; "From" is built directly by
    // LoadFrom because the tests need it in two variants.
    void SetUp() override {
        runtime.RegisterScene("To", [](Engine::Scene& s) { s.Root()->AddChild("Marker"); });
    }
    // The indicator decides which way the loader goes: with no Loading node it loads in the sync
    // way, with one it shows the node first. The node starts hidden, so that finding it active
    // proves the loader showed it.
    void LoadFrom(bool withIndicator) {
        runtime.LoadSceneNow("From", [this, withIndicator](Engine::Scene& s) {
            loader = s.Root()->AddChild("Loader")->AddComponent<SceneLoader>();
            Engine::Node* button = s.Root()->AddChild("Button");
            button->SetRect(0, 0, 400, 200);
            button->AddButton().AddListener([this] { ++taps; });
            if (withIndicator) {
                loader->Loading = s.Root()->AddChild("Loading");
                loader->Loading->SetActive(false);
            }
        });
    }
    std::string SceneName() { return runtime.GetScene()->GetName(); }

    // The loader pointer leads into the "From" scene, so it may be used only until the step that
    // replaces that scene; LoadFrom sets it anew.
    Engine::HeadlessRuntime runtime;
    SceneLoader* loader = nullptr;
    int taps = 0;
};

TEST_F(SceneLoaderTest, WithoutAnIndicatorTheSceneLoadsAtOnce) {
    LoadFrom(false);
    Engine::LogCapture log;
    loader->Load("To");
    EXPECT_TRUE(log.Contains("Loading scene in sync way"));
    runtime.Step();
    EXPECT_EQ(SceneName(), "To");
}

TEST_F(SceneLoaderTest, WithAnIndicatorTheSceneLoadsBehindIt) {
    LoadFrom(true);
    Engine::LogCapture log;
    loader->Load("To");
    EXPECT_FALSE(log.Contains("Loading scene in sync way"));
    EXPECT_TRUE(runtime.FindNode("From/Loading")->IsActiveSelf());
    EXPECT_TRUE(loader->IsLoading());
    // The load behind the indicator is given two frames, where the load without one needs a single
    // frame.
    runtime.Step(2);
    EXPECT_EQ(SceneName(), "To");
}

TEST_F(SceneLoaderTest, ASecondLoadWhileOneIsPendingIsIgnoredAndTheOldSceneTakesNoTaps) {
    for (bool withIndicator : {false, true}) {
        // The second pass starts after the first has ended in "Game", so it goes back to a fresh
        // "From"; the tap count belongs to the fixture and has to be cleared by hand.
        LoadFrom(withIndicator);
        taps = 0;
        // Two taps in one frame: the first asks for the scene (and asks again), the second must not reach the old
        // scene.
        loader->GetNode()->GetParent()->Find("Button")->GetButton()->AddListener([this] {
            // This listener joins the one that counts taps, so a tap that arrives both counts and
            // asks twice. "Game" is asked for first and wins; the request for "MatchDay" finds a
            // load pending and is only logged.
            loader->LoadGame();
            loader->LoadMatchDay();
        });
        runtime.RegisterScene("Game", [](Engine::Scene&) {});
        runtime.InjectTap({200, 100});
        runtime.InjectTap({200, 100});
        Engine::LogCapture log;
        runtime.Step();
        // Read after one frame: a count of 2 would mean that the second tap still reached the
        // scene being left.
        EXPECT_EQ(taps, 1) << withIndicator;
        EXPECT_TRUE(log.Contains("Scene load of MatchDay ignored")) << withIndicator;
        // Further frames for the path with an indicator, which may not have changed scenes yet.
        runtime.Step(2);
        EXPECT_EQ(SceneName(), "Game") << withIndicator;
    }
}

TEST_F(SceneLoaderTest, AnUnknownSceneIsLoggedAndNothingIsPending) {
    LoadFrom(true);
    Engine::LogCapture log;
    loader->Load("Nowhere");
    EXPECT_TRUE(log.ContainsError("Unknown scene: Nowhere"));
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_FALSE(runtime.FindNode("From/Loading")->IsActiveSelf());
    // A good name after the bad one must still load, which it could not if the failed request had
    // left the loader busy.
    loader->Load("To");
    runtime.Step(2);
    EXPECT_EQ(SceneName(), "To");
}

TEST(LoadingBarTest, ARunOfLitDotsMovesAndWraps) {
    struct Case {
        int dots;
        int enabled;
        int blinks;
        std::vector<bool> lit;
    };
    // Before the first blink all dots are dark. After blink n the run starts at dot n - 1, counted
    // from 0 and wrapped: with 5 dots, blink 4 lights dots 3, 4 and 0, and blink 6 starts again at
    // dot 0. When the run is longer than the row, every dot is lit, and an empty row must pass
    // through without trouble.
    for (const Case& c : {Case{5, 3, 0, {false, false, false, false, false}},
                          {5, 3, 1, {true, true, true, false, false}},
                          {5, 3, 2, {false, true, true, true, false}},
                          {5, 3, 4, {true, false, false, true, true}},
                          {5, 3, 6, {true, true, true, false, false}},
                          {2, 3, 1, {true, true}},
                          {0, 3, 3, {}}}) {
        // A new runtime for each case, so that no blink time is carried over from the one before.
        Engine::HeadlessRuntime runtime;
        Core::LoadingBar* bar = nullptr;
        runtime.LoadSceneNow("Loading", [&](Engine::Scene& s) {
            Engine::Node* node = s.Root()->AddChild("Bar");
            bar = node->AddComponent<Core::LoadingBar>();
            bar->EnabledDots = c.enabled;
            for (int i = 0; i < c.dots; ++i)
                bar->Dots.push_back(node->AddChild("Dot" + std::to_string(i)));
        });
        // Four blinks take 120 frames, which is 2 s; zero blinks run no frame at all, so the first
        // case sees the dots just as loading left them.
        runtime.Step(30 * c.blinks); // 0.5 s a blink at 1/60 s a frame
        std::vector<bool> lit;
        for (Engine::Node* dot : bar->Dots)
            lit.push_back(dot->IsActiveSelf());
        EXPECT_EQ(lit, c.lit) << c.dots << " dots after " << c.blinks << " blinks";
    }
}

// The list is the whole game: each scene the loader names and each sample career that scripts start with --scene
// is there and builds.
TEST(ScenesTest, TheListHoldsEverySceneAndEachBuilds) {
    Engine::HeadlessRuntime runtime;
    Core::RegisterScenes(runtime);
    std::vector<std::string> expected(std::begin(SceneLoader::SceneNames), std::end(SceneLoader::SceneNames));
    for (const char* sample :
         {"SampleCareer", "SampleCupCareer", "SampleCupFinalCareer", "SampleLevelUpCareer", "SampleInterview"})
        expected.push_back(sample);
    // The runtime's names are compared as a whole list in sorted order, so a scene that is
    // missing, extra or listed twice fails the test.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(runtime.SceneNames(), expected);
    for (const std::string& name : expected) {
        runtime.LoadSceneNow(name);
        EXPECT_NE(runtime.FindNode(name + "/SceneLoader"), nullptr) << name;
        // Two frames on each scene, so that hooks that run after the build are exercised too.
        runtime.Step(2);
    }
}

// A failing tap is the player's failure log's business as much as a failing hook: the panel shows it.
TEST(ScenesTest, AFailingTapReachesTheFailureLogAndTheGameGoesOn) {
    Engine::HeadlessRuntime::Options options;
    // With rethrowing on, the exception would leave Step and end the test before the log could be
    // read.
    options.rethrowHookExceptions = false;
    Engine::HeadlessRuntime runtime(options);
    Core::ReportFailuresToLog(runtime);
    int taps = 0;
    runtime.LoadSceneNow("Scene", [&taps](Engine::Scene& s) {
        Engine::Node* bad = s.Root()->AddChild("Bad");
        bad->SetRect(0, 0, 100, 100);
        bad->AddButton().AddListener([] { throw std::out_of_range("no text for NEWS_MAX_DATE"); });
        Engine::Node* good = s.Root()->AddChild("Good");
        good->SetRect(200, 0, 100, 100);
        good->AddButton().AddListener([&taps] { ++taps; });
    });
    Engine::LogCapture log;
    // The failing tap comes first in the same frame, so the count of 1 below shows that the taps
    // queued behind it are still handled.
    runtime.InjectTap({50, 50});
    runtime.InjectTap({250, 50});
    runtime.Step();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(log.ContainsError("Exception in a tap on Scene/Bad: no text for NEWS_MAX_DATE"));
    // The failure has to arrive in two places: the engine's log names the node and the message,
    // and the game's own log adds the type of the exception.
    const std::string logs = Core::Logs::LogsManager::GetLogs();
    EXPECT_NE(logs.find("[a tap on Scene/Bad]"), std::string::npos) << logs;
    EXPECT_NE(logs.find("std::out_of_range: no text for NEWS_MAX_DATE"), std::string::npos) << logs;
}

TEST(HyperLinkTest, OnlyWebAddressesOpen) {
    Engine::HeadlessRuntime runtime;
    runtime.LoadSceneNow("Credits", [](Engine::Scene& s) {
        Engine::Node* label = s.Root()->AddChild("Label");
        label->SetRect(0, 0, 1800, 100);
        label->AddText().SetText("<link=https://example.org/a>site</link> and some plain words after the link");
        label->AddComponent<Core::UI::HyperLink>();
    });
    auto* link = runtime.FindNode("Label")->GetComponent<Core::UI::HyperLink>();
    Engine::LogCapture log;
    // A local file, a script, a mail address and a web prefix without a host are handed straight
    // to the handler, with no tap involved. The log check below is met by one message, so it is
    // the empty list of opened addresses that covers all four.
    for (const char* id : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "http://"})
        link->OnLink(id);
    EXPECT_TRUE(runtime.Headless().openedAddresses.empty());
    EXPECT_TRUE(log.ContainsError("not an http or https address"));
    // A tap beside the link opens nothing; a tap on it opens its address.
    runtime.InjectTap({1700, 50});
    runtime.Step();
    EXPECT_TRUE(runtime.Headless().openedAddresses.empty());
    // The label's rectangle must be up to date before the text is laid out in it, since the link's
    // box is worked out from that rectangle.
    runtime.ApplyLayout();
    Engine::Text* text = runtime.FindNode("Label")->GetText();
    const auto& layout = text->Layout(runtime.FindNode("Label")->GetWorldRect(), runtime.GetPlatform().Measurer());
    // Stops the test here if there is no link, because the first one is read next.
    ASSERT_EQ(layout.links.size(), 1u);
    // Aiming at the middle of the measured box keeps the test independent of the width of the
    // letters.
    runtime.InjectTap(layout.links[0].box.Center());
    runtime.Step();
    EXPECT_EQ(runtime.Headless().openedAddresses, (std::vector<std::string>{"https://example.org/a"}));
}

} // namespace
