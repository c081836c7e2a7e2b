#include "engine/Component.h"
#include "engine/Background.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

std::vector<std::string> journal;

class Probe : public Component {
public:
    explicit Probe(std::string name, bool persistent = false) : name(std::move(name)), persistent(persistent) {}
    void OnCreate() override {
        journal.push_back("create " + name);
        if (persistent) MarkPersistent();
    }
    void OnSceneStart() override { journal.push_back("start " + name); }
    void OnFrame() override { journal.push_back("frame " + name); }
    std::string name;
    bool persistent;
};

// Adds a new probe during its first frame.
class Spawner : public Probe {
public:
    Spawner() : Probe("spawner") {}
    void OnFrame() override {
        Probe::OnFrame();
        if (!spawned) {
            spawned = true;
            GetNode()->AddChild("Late")->AddComponent<Probe>("late");
        }
    }
    bool spawned = false;
};

class Ticker : public Component {
public:
    int* counter = nullptr;
    Task Tick() {
        for (;;) {
            ++*counter;
            co_await NextFrame{};
        }
    }
};

class Solo : public Component {
public:
    void OnCreate() override {
        if (!ClaimSingleton<Solo>()) {
            Destroy();
            return;
        }
        ++created;
    }
    void OnSceneStart() override { ++started; }
    static inline int created = 0;
    static inline int started = 0;
};

// Hears the app go to the background; "broken" throws there.
class Sleeper : public Probe, public BackgroundListener {
public:
    using Probe::Probe;
    void OnBackground() override {
        journal.push_back("background " + name);
        if (name == "broken") throw std::runtime_error("no save");
    }
};

struct ComponentFixture : ::testing::Test {
    HeadlessRuntime rt;
    void SetUp() override { journal.clear(); }
};

TEST_F(ComponentFixture, HooksRunInCreationOrderWithPersistentComponentsFirst) {
    rt.LoadSceneNow("First", [](Scene& s) { s.Root()->AddChild("Keeper")->AddComponent<Probe>("keeper", true); });
    rt.LoadSceneNow("Second", [](Scene& s) {
        s.Root()->AddChild("A")->AddComponent<Probe>("a");
        s.Root()->AddChild("B")->AddComponent<Probe>("b");
    });
    rt.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"create keeper", "start keeper", "create a", "create b", "start a",
                                                 "start b", "frame keeper", "frame a", "frame b"}));
}

TEST_F(ComponentFixture, ComponentCreatedDuringPlayStartsBeforeItsFirstFrame) {
    rt.LoadSceneNow("Scene", [](Scene& s) { s.Root()->AddChild("S")->AddComponent<Spawner>(); });
    rt.Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"create spawner", "start spawner", "frame spawner", "create late",
                                                 "start late", "frame spawner", "frame late"}));
}

TEST_F(ComponentFixture, InactiveNodesGetNoFrames) {
    rt.LoadSceneNow("Scene", [](Scene& s) {
        Node* hidden = s.Root()->AddChild("Hidden");
        hidden->AddChild("Inner")->AddComponent<Probe>("inner");
        hidden->SetActive(false);
    });
    rt.Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"create inner", "start inner"}));
    rt.FindNode("Scene/Hidden")->SetActive(true);
    rt.Step();
    EXPECT_EQ(journal.back(), "frame inner");
}

TEST_F(ComponentFixture, SceneChangeStopsTheOldScenesTasksAndKeepsPersistentOnes) {
    int sceneTicks = 0, keptTicks = 0;
    rt.LoadSceneNow("First", [&](Scene& s) {
        auto* t = s.Root()->AddChild("Scene")->AddComponent<Ticker>();
        t->counter = &sceneTicks;
        t->Start(t->Tick());
        auto* kept = s.Root()->AddChild("Kept")->AddComponent<Ticker>();
        kept->counter = &keptTicks;
        kept->MarkPersistent();
        kept->Start(kept->Tick());
    });
    rt.Step(2);
    rt.RegisterScene("ComponentTestNext", [](Scene&) {});
    rt.LoadScene("ComponentTestNext");
    rt.Step();
    EXPECT_EQ(rt.GetScene()->GetName(), "ComponentTestNext");
    int sceneAtChange = sceneTicks, keptAtChange = keptTicks;
    rt.Step(3);
    EXPECT_EQ(sceneTicks, sceneAtChange);
    EXPECT_EQ(keptTicks, keptAtChange + 3);
    EXPECT_NE(rt.FindNode("Persistent/Kept"), nullptr);
}

class Thrower : public Component {
public:
    void OnFrame() override { throw std::runtime_error("broken hook"); }
};

TEST(ComponentFailureTest, AThrowingFrameHookIsLoggedAndTheOthersStillRun) {
    HeadlessRuntime::Options options;
    options.rethrowHookExceptions = false;
    HeadlessRuntime rt(options);
    int reported = 0;
    rt.SetFailureReporter([&reported](const std::string&, const std::exception&) { ++reported; });
    journal.clear();
    rt.LoadSceneNow("Scene", [](Scene& s) {
        s.Root()->AddChild("A")->AddComponent<Probe>("a");
        s.Root()->AddChild("T")->AddComponent<Thrower>();
        s.Root()->AddChild("B")->AddComponent<Probe>("b");
    });
    Engine::LogCapture capture;
    rt.Step(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "frame a"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "frame b"), 2);
    EXPECT_EQ(capture.Count("broken hook"), 2);
    EXPECT_EQ(reported, 1);
}

// Game code that runs outside the hooks (a tap's listener, typed text, a scene's builder) fails as a hook does:
// logged, reported once however often it repeats, and the rest of the game goes on.
struct GuardCase {
    const char* name;
    bool builderThrows;
    std::vector<InputEvent> events; // sent twice
    std::string where;
    const char* error;
};

class GuardedFailureTest : public ::testing::TestWithParam<GuardCase> {
protected:
    int goodTaps = 0;
    void Build(Scene& s, bool builderThrows) {
        s.Root()->AddChild("Ticker")->AddComponent<Probe>("ticker");
        Node* good = s.Root()->AddChild("Good");
        good->SetRect(0, 0, 100, 100);
        good->AddButton().AddListener([this] { ++goodTaps; });
        Node* bad = s.Root()->AddChild("Bad");
        bad->SetRect(200, 0, 100, 100);
        bad->AddButton().AddListener([] { throw std::runtime_error("broken tap"); });
        Node* field = s.Root()->AddChild("Field");
        field->SetRect(400, 0, 300, 100);
        field->AddInputField().onValueChanged = [](const std::string&) { throw std::runtime_error("broken field"); };
        if (builderThrows) throw std::runtime_error("broken builder");
    }
};

TEST_P(GuardedFailureTest, IsLoggedAndReportedOnceAndTheGameGoesOn) {
    const GuardCase& c = GetParam();
    HeadlessRuntime::Options options;
    options.rethrowHookExceptions = false;
    HeadlessRuntime rt(options);
    std::vector<std::string> reported;
    rt.SetFailureReporter([&reported](const std::string& where, const std::exception& e) {
        reported.push_back(where + ": " + e.what());
    });
    journal.clear();
    Engine::LogCapture capture;
    rt.LoadSceneNow("Scene", [&](Scene& s) { Build(s, c.builderThrows); });
    for (int round = 0; round < 2; ++round) {
        for (const InputEvent& e : c.events)
            rt.InjectEvent(e);
        rt.Step();
    }
    const std::string failure = c.where + ": " + c.error;
    EXPECT_TRUE(capture.ContainsError("Exception in " + failure)) << failure;
    EXPECT_EQ(reported, std::vector<std::string>{failure});
    rt.InjectTap({50, 50});
    rt.Step();
    EXPECT_EQ(goodTaps, 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "start ticker"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "frame ticker"), 3);
}

TEST_P(GuardedFailureTest, PropagatesWhereHookExceptionsDo) {
    const GuardCase& c = GetParam();
    HeadlessRuntime rt;
    auto run = [&] {
        rt.LoadSceneNow("Scene", [&](Scene& s) { Build(s, c.builderThrows); });
        for (const InputEvent& e : c.events)
            rt.InjectEvent(e);
        rt.Step();
    };
    EXPECT_THROW(run(), std::runtime_error);
}

const InputEvent TapOnBad{InputEvent::Kind::Tap, {250, 50}, 0, {}};
const InputEvent TapOnField{InputEvent::Kind::Tap, {550, 50}, 0, {}};
const InputEvent Typed{InputEvent::Kind::Text, {}, 0, "x"};

INSTANTIATE_TEST_SUITE_P(
    Cases, GuardedFailureTest,
    ::testing::Values(GuardCase{"Tap", false, {TapOnBad}, "a tap on Scene/Bad", "broken tap"},
                      GuardCase{"TypedText", false, {TapOnField, Typed}, "the input to Scene/Field", "broken field"},
                      GuardCase{"Builder", true, {}, "the builder of scene Scene", "broken builder"}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

TEST_F(ComponentFixture, GoingToTheBackgroundReachesActiveListenersPersistentFirstDespiteAFailure) {
    rt.LoadSceneNow("Scene", [](Scene& s) {
        s.Root()->AddChild("A")->AddComponent<Sleeper>("scene");
        s.Root()->AddChild("B")->AddComponent<Sleeper>("broken");
        s.Root()->AddChild("P")->AddComponent<Sleeper>("persistent", true);
        s.Root()->AddChild("Plain")->AddComponent<Probe>("plain");
        Node* off = s.Root()->AddChild("Off");
        off->AddComponent<Sleeper>("inactive");
        off->SetActive(false);
    });
    rt.Step();
    journal.clear();
    Engine::LogCapture capture;
    NotifyBackground(rt);
    EXPECT_EQ(journal, (std::vector<std::string>{"background persistent", "background scene", "background broken"}));
    EXPECT_EQ(capture.Count("no save"), 1);
}

TEST_F(ComponentFixture, SecondSingletonRemovesItself) {
    Solo::created = Solo::started = 0;
    auto build = [](Scene& s) { s.Root()->AddChild("Solo")->AddComponent<Solo>(); };
    rt.LoadSceneNow("One", build);
    rt.LoadSceneNow("Two", build);
    rt.Step();
    EXPECT_EQ(Solo::created, 1);
    EXPECT_EQ(Solo::started, 1);
    EXPECT_EQ(rt.FindAllComponents<Solo>(true).size(), 1u);
}

TEST_F(ComponentFixture, FindLooksAtPersistentComponentsFirstAndSkipsInactiveOnes) {
    Probe* kept = nullptr;
    rt.LoadSceneNow("One", [&](Scene& s) { kept = s.Root()->AddChild("Kept")->AddComponent<Probe>("kept", true); });
    Probe* hidden = nullptr;
    rt.LoadSceneNow("Two", [&](Scene& s) {
        Node* node = s.Root()->AddChild("Hidden");
        hidden = node->AddComponent<Probe>("hidden");
        node->SetActive(false);
    });
    EXPECT_EQ(rt.FindComponent<Probe>(false), kept);
    kept->GetNode()->SetActive(false);
    EXPECT_EQ(rt.FindComponent<Probe>(false), nullptr);
    EXPECT_EQ(rt.FindComponent<Probe>(true), kept);
    kept->Destroy();
    EXPECT_EQ(rt.FindComponent<Probe>(true), hidden);
}

TEST_F(ComponentFixture, SecondLoadWhilePendingIsIgnored) {
    rt.RegisterScene("ComponentTestA", [](Scene&) {});
    rt.RegisterScene("ComponentTestB", [](Scene&) {});
    rt.LoadSceneNow("Start", [](Scene&) {});
    auto op = rt.LoadSceneAsync("ComponentTestA");
    rt.LoadScene("ComponentTestB");
    EXPECT_FALSE(op->IsDone());
    rt.Step();
    EXPECT_EQ(rt.GetScene()->GetName(), "ComponentTestA");
    EXPECT_TRUE(op->IsDone());
    rt.Step(2);
    EXPECT_EQ(rt.GetScene()->GetName(), "ComponentTestA");
}

TEST_F(ComponentFixture, DestroyedNodeLeavesAtTheEndOfTheFrame) {
    rt.LoadSceneNow("Scene", [](Scene& s) { s.Root()->AddChild("Row")->AddComponent<Probe>("row"); });
    Node* row = rt.FindNode("Scene/Row");
    row->Destroy();
    EXPECT_EQ(rt.FindNode("Scene/Row"), nullptr);
    rt.Step();
    EXPECT_TRUE(rt.GetScene()->Root()->GetChildren().empty());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "frame row"), 0);
}

TEST(NodeTest, DuplicateNamesAreMadeUnique) {
    Node root("Root");
    root.AddChild("Row");
    Node* second = root.AddChild("Row");
    EXPECT_EQ(second->GetName(), "Row (2)");
    EXPECT_EQ(root.Find("Row (2)"), second);
}

TEST(NodeTest, RectsFollowAnchorsPivotAndSize) {
    Node root("Root");
    root.Stretch();
    Node* panel = root.AddChild("Panel");
    panel->SetRect(100, 50, 800, 600);
    Node* fill = panel->AddChild("Fill");
    fill->Stretch(10);
    Node* centred = panel->AddChild("Centred");
    centred->Anchor({0.5f, 0}, {0, 40}, {200, 80});
    EXPECT_EQ(panel->GetWorldRect(), (Rect{100, 50, 800, 600}));
    EXPECT_EQ(fill->GetWorldRect(), (Rect{110, 60, 780, 580}));
    EXPECT_EQ(centred->GetWorldRect(), (Rect{400, 50, 200, 80}));
    centred->SetWorldPosition({700, 700});
    EXPECT_EQ(centred->GetWorldPosition(), (Vec2{700, 700}));
}

} // namespace
