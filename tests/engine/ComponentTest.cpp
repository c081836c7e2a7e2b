/*
 * Checks the life of components and nodes in a headless runtime: creation, start, frames, scene
 * changes, destruction, and what happens when game code throws. Probe components write each hook
 * call to a shared journal, which the tests compare with the exact order they expect. Scenes are
 * built by a lambda given to LoadSceneNow, and Step then runs frames, so what a test sees depends
 * on how many steps it has taken. The last tests use nodes without a runtime, for names and
 * rectangles.
 */
#include "engine/Component.h"
#include "engine/Background.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

// Shared by all tests here, so each test that reads it must start from an empty one;
// ComponentFixture clears it in SetUp, and the tests without that fixture clear it themselves.
std::vector<std::string> journal;

class Probe : public Component {
public:
    explicit Probe(std::string name, bool persistent = false) : name(std::move(name)), persistent(persistent) {}
    void OnCreate() override {
        journal.push_back("create " + name);
        // Marked while being created, so the component is already persistent when the next scene
        // is loaded.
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
        // Written before the child is added, which puts "frame spawner" ahead of "create late" in
        // the journal.
        Probe::OnFrame();
        // Without the flag every frame would add another child.
        if (!spawned) {
            spawned = true;
            GetNode()->AddChild("Late")->AddComponent<Probe>("late");
        }
    }
    bool spawned = false;
};

// Counts the frames its task is resumed in. counter must be set before the task runs, since Tick
// uses it without a check, and the int must live as long as the task is resumed.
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

// Keeps one instance of itself. A second one fails to claim the place, destroys itself and returns
// before it is counted, so created counts only the claims that succeeded.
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
    // Static, so the counts carry over between tests and must be set to 0 before use.
    static inline int created = 0;
    static inline int started = 0;
};

// Hears the app go to the background; "broken" throws there.
class Sleeper : public Probe, public BackgroundListener {
public:
    using Probe::Probe;
    void OnBackground() override {
        // Written before the throw, so the journal shows that the broken listener was reached too.
        journal.push_back("background " + name);
        if (name == "broken") throw std::runtime_error("no save");
    }
};

struct ComponentFixture : ::testing::Test {
    // Made with the default options, under which an exception from a hook comes out of the runtime
    // to the test.
    HeadlessRuntime rt;
    void SetUp() override { journal.clear(); }
};

// "start keeper" comes before "create a" although no frame ran between the two loads, so a start
// does not wait for a step. Within a scene all components are created before the first one starts.
// The keeper is not started again by the second scene, and gets its frame ahead of that scene's
// components.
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

// The late probe gets no frame in the frame that made it. It is started before the second frame's
// hooks, and takes its turn there after the spawner.
TEST_F(ComponentFixture, ComponentCreatedDuringPlayStartsBeforeItsFirstFrame) {
    rt.LoadSceneNow("Scene", [](Scene& s) { s.Root()->AddChild("S")->AddComponent<Spawner>(); });
    rt.Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"create spawner", "start spawner", "frame spawner", "create late",
                                                 "start late", "frame spawner", "frame late"}));
}

// Being inactive holds back only the frames: the probe is still created and started. The switch is
// on its parent, so the state reaches down the tree.
TEST_F(ComponentFixture, InactiveNodesGetNoFrames) {
    rt.LoadSceneNow("Scene", [](Scene& s) {
        Node* hidden = s.Root()->AddChild("Hidden");
        hidden->AddChild("Inner")->AddComponent<Probe>("inner");
        hidden->SetActive(false);
    });
    rt.Step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"create inner", "start inner"}));
    // A path lookup finds an inactive node as well, under a path that begins with the scene's
    // name.
    rt.FindNode("Scene/Hidden")->SetActive(true);
    rt.Step();
    EXPECT_EQ(journal.back(), "frame inner");
}

// A component with nothing due gets no call; one woken by an earlier hook of the frame runs in that frame, one
// woken by a later hook from the next frame on, as their calls would have come without the pass over them. It
// keeps what it said across a switch of its node and a change of the lists.
TEST_F(ComponentFixture, OnlyComponentsWithSomethingDueGetTheirFrame) {
    class Waker : public Probe {
    public:
        Waker(std::string name, std::function<void()> work) : Probe(std::move(name)), work(std::move(work)) {}
        void OnFrame() override {
            Probe::OnFrame();
            // The exchange empties work before calling it, so the work runs once and may set a new
            // one without it being lost.
            if (work) std::exchange(work, nullptr)();
        }
        std::function<void()> work;
    };
    Probe* before = nullptr;
    Probe* after = nullptr;
    Waker* waker = nullptr;
    rt.LoadSceneNow("Scene", [&](Scene& s) {
        before = s.Root()->AddChild("Before")->AddComponent<Probe>("before");
        waker = s.Root()->AddChild("Waker")->AddComponent<Waker>("waker", nullptr);
        after = s.Root()->AddChild("After")->AddComponent<Probe>("after");
    });
    before->SetFrameDue(false);
    after->SetFrameDue(false);
    rt.Step();
    // Drops the entries from creation, start and the first frame, leaving the next frame alone in
    // the journal.
    journal.clear();
    waker->work = [&] {
        before->SetFrameDue(true);
        after->SetFrameDue(true);
    };
    rt.Step();
    // "before" had its turn before the waker ran, so it waits for the next frame; "after" was
    // still to come.
    EXPECT_EQ(journal, (std::vector<std::string>{"frame waker", "frame after"}));
    journal.clear();
    rt.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"frame before", "frame waker", "frame after"}));

    // "after" goes to sleep again, its node is switched off and on, and a new component changes
    // the lists. None of the three may wake it.
    after->SetFrameDue(false);
    rt.FindNode("Scene/After")->SetActive(false);
    rt.FindNode("Scene/After")->SetActive(true);
    rt.FindNode("Scene")->AddChild("Late")->AddComponent<Probe>("late");
    journal.clear();
    rt.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"start late", "frame before", "frame waker", "frame late"}));
    EXPECT_FALSE(after->IsFrameDue());
}

// Two equal tasks run side by side, and only the one on a persistent component may go on after the
// change. Both counters live in the test, so they can still be read when the old scene is gone.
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
    // Only asks for the scene; the change itself happens during the next step.
    rt.LoadScene("ComponentTestNext");
    rt.Step();
    EXPECT_EQ(rt.GetScene()->GetName(), "ComponentTestNext");
    // Read after the change, so it does not matter whether the tasks ran once more in the frame
    // that made it. From here three steps must add 3 to one counter and nothing to the other.
    int sceneAtChange = sceneTicks, keptAtChange = keptTicks;
    rt.Step(3);
    EXPECT_EQ(sceneTicks, sceneAtChange);
    EXPECT_EQ(keptTicks, keptAtChange + 3);
    // A persistent node has left its scene and is found under a root of its own.
    EXPECT_NE(rt.FindNode("Persistent/Kept"), nullptr);
}

class Thrower : public Component {
public:
    void OnFrame() override { throw std::runtime_error("broken hook"); }
};

TEST(ComponentFailureTest, AThrowingFrameHookIsLoggedAndTheOthersStillRun) {
    HeadlessRuntime::Options options;
    // With this off, an exception from a hook is logged and handed to the failure reporter instead
    // of reaching the test.
    options.rethrowHookExceptions = false;
    HeadlessRuntime rt(options);
    int reported = 0;
    rt.SetFailureReporter([&reported](const std::string&, const std::exception&) { ++reported; });
    journal.clear();
    rt.LoadSceneNow("Scene", [](Scene& s) {
        s.Root()->AddChild("A")->AddComponent<Probe>("a");
        // Between the two probes, so that "frame b" shows the pass going on after the throw.
        s.Root()->AddChild("T")->AddComponent<Thrower>();
        s.Root()->AddChild("B")->AddComponent<Probe>("b");
    });
    Engine::LogCapture capture;
    rt.Step(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "frame a"), 2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "frame b"), 2);
    // Both frames are logged, but the reporter hears of the repeated failure once.
    EXPECT_EQ(capture.Count("broken hook"), 2);
    EXPECT_EQ(reported, 1);
}

// Game code that runs outside the hooks (a tap's listener, typed text, a scene's builder) fails as a hook does:
// logged, reported once however often it repeats, and the rest of the game goes on.
struct GuardCase {
    const char* name;
    bool builderThrows;
    // Events in the order they are injected; the order matters for typed text, which needs its
    // field tapped first.
    std::vector<InputEvent> events; // sent twice
    // The place as the runtime names it in the log and to the reporter, with the node's path or
    // the scene's name.
    std::string where;
    const char* error;
};

class GuardedFailureTest : public ::testing::TestWithParam<GuardCase> {
protected:
    int goodTaps = 0;
    // The nodes lie apart, at x 0 to 100, 200 to 300 and 400 to 700, so each tap hits exactly one
    // of them.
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
        // Thrown after everything is built, because the test goes on to use the ticker and the
        // good button of this scene.
        if (builderThrows) throw std::runtime_error("broken builder");
    }
};

// For the tap and the typed text the failure happens in both rounds, and must still be reported
// once. A builder fails once, during the load, and its rounds are plain frames.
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
    // When the builder throws, the load must still return and leave the nodes built so far in a
    // scene that runs.
    rt.LoadSceneNow("Scene", [&](Scene& s) { Build(s, c.builderThrows); });
    for (int round = 0; round < 2; ++round) {
        for (const InputEvent& e : c.events)
            rt.InjectEvent(e);
        rt.Step();
    }
    const std::string failure = c.where + ": " + c.error;
    EXPECT_TRUE(capture.ContainsError("Exception in " + failure)) << failure;
    EXPECT_EQ(reported, std::vector<std::string>{failure});
    // The point lies inside Good, so this shows that input still reaches its listener after the
    // failures.
    rt.InjectTap({50, 50});
    rt.Step();
    EXPECT_EQ(goodTaps, 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "start ticker"), 1);
    // Two rounds and the step after the good tap make three frames, none lost to a failure.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "frame ticker"), 3);
}

TEST_P(GuardedFailureTest, PropagatesWhereHookExceptionsDo) {
    const GuardCase& c = GetParam();
    // The default options let exceptions through, unlike in the test above.
    HeadlessRuntime rt;
    // The load, the events and the step are wrapped together, since each case throws at its own
    // point.
    auto run = [&] {
        rt.LoadSceneNow("Scene", [&](Scene& s) { Build(s, c.builderThrows); });
        for (const InputEvent& e : c.events)
            rt.InjectEvent(e);
        rt.Step();
    };
    EXPECT_THROW(run(), std::runtime_error);
}

// The points lie inside the nodes of GuardedFailureTest::Build, x 200 to 300 for Bad and 400 to
// 700 for Field, so they must change together with those rectangles.
const InputEvent TapOnBad{InputEvent::Kind::Tap, {250, 50}, 0, {}};
const InputEvent TapOnField{InputEvent::Kind::Tap, {550, 50}, 0, {}};
// Has no position: it goes to the field that was tapped before it.
const InputEvent Typed{InputEvent::Kind::Text, {}, 0, "x"};

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GuardedFailureTest,
    ::testing::Values(GuardCase{"Tap", false, {TapOnBad}, "a tap on Scene/Bad", "broken tap"},
                      GuardCase{"TypedText", false, {TapOnField, Typed}, "the input to Scene/Field", "broken field"},
                      GuardCase{"Builder", true, {}, "the builder of scene Scene", "broken builder"}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

// The persistent listener is created third but called first. The plain probe is no listener, and
// the one on an inactive node is left out.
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
    // The listener's exception stays inside this call, although this runtime has the default
    // options.
    NotifyBackground(rt);
    EXPECT_EQ(journal, (std::vector<std::string>{"background persistent", "background scene", "background broken"}));
    EXPECT_EQ(capture.Count("no save"), 1);
}

// The first one must outlive its scene: if it went with scene One, the second would claim the free
// place and created would be 2. The second is gone before it could start.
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
    // False leaves out inactive components, true takes them in.
    EXPECT_EQ(rt.FindComponent<Probe>(false), kept);
    kept->GetNode()->SetActive(false);
    // Both probes are now inactive, so there is nothing to return.
    EXPECT_EQ(rt.FindComponent<Probe>(false), nullptr);
    EXPECT_EQ(rt.FindComponent<Probe>(true), kept);
    kept->Destroy();
    // Destroy hides the component from lookups at once, without a step, so the scene's probe is
    // next in line.
    EXPECT_EQ(rt.FindComponent<Probe>(true), hidden);
}

// A caller keeps a found component while the version stands, so every change that can alter an answer of
// FindComponent must move it, and a frame with no such change must not.
TEST_F(ComponentFixture, ComponentsVersionMovesWhenAFindMayAnswerDifferently) {
    Probe* probe = nullptr;
    rt.LoadSceneNow("One", [&](Scene& s) { probe = s.Root()->AddChild("Probe")->AddComponent<Probe>("probe"); });
    rt.Step();
    // Applied in turn to one runtime, so the order matters: probe may not be used after the entry
    // that destroys it, and the scene change comes last.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a node switched off", [&] { probe->GetNode()->SetActive(false); }},
        {"a node switched on", [&] { probe->GetNode()->SetActive(true); }},
        {"a component made", [&] { rt.GetScene()->Root()->AddChild("More")->AddComponent<Probe>("more"); }},
        {"a component made persistent", [&] { probe->MarkPersistent(); }},
        {"a component destroyed", [&] { probe->Destroy(); }},
        {"a scene change", [&] { rt.LoadSceneNow("Two", [](Scene&) {}); }},
    };
    for (const auto& c : changes) {
        std::uint64_t before = rt.ComponentsVersion();
        c.change();
        EXPECT_NE(rt.ComponentsVersion(), before) << c.what;
        rt.Step(); // ends a deferred destruction
        // Read again after the settling step, so the next frame is compared with a state in which
        // nothing is pending.
        before = rt.ComponentsVersion();
        rt.Step();
        EXPECT_EQ(rt.ComponentsVersion(), before) << c.what << ", then a frame";
    }
}

// The second request is dropped, not queued: two more steps after the change still show the first
// scene. The handle from the first request reports done once its scene is in place.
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
    // Lookups miss the node as soon as Destroy is called, though it stays in the tree until the
    // step ends. row must not be used after that step.
    EXPECT_EQ(rt.FindNode("Scene/Row"), nullptr);
    rt.Step();
    EXPECT_TRUE(rt.GetScene()->Root()->GetChildren().empty());
    // Although the node leaves only at the end, its component gets no call in that last frame.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "frame row"), 0);
}

// The first child keeps its name and the newcomer gets the number, so pointers and paths to the
// first stay good.
TEST(NodeTest, DuplicateNamesAreMadeUnique) {
    Node root("Root");
    root.AddChild("Row");
    Node* second = root.AddChild("Row");
    EXPECT_EQ(second->GetName(), "Row (2)");
    EXPECT_EQ(root.Find("Row (2)"), second);
}

// A node going back and forth between a parent with many children (indexed by name) and a small one, as the ball
// between the court and a player, or between two large ones: found under its name in each, renamed when the name
// is taken.
TEST(NodeTest, AMovedNodeIsFoundByNameInItsNewParent) {
    Node root("Root");
    Node* court = root.AddChild("Court");
    // Twenty cells make Court the large parent, against Player with at most one child.
    for (int i = 0; i < 20; ++i)
        court->AddChild("Cell " + std::to_string(i));
    Node* player = root.AddChild("Player");
    Node* ball = court->AddChild("Ball");
    for (int round = 0; round < 3; ++round) {
        ball->SetParent(player);
        EXPECT_EQ(player->Find("Ball"), ball);
        EXPECT_EQ(court->Find("Ball"), nullptr);
        ball->SetParent(court);
        EXPECT_EQ(court->Find("Ball"), ball);
        EXPECT_EQ(player->Find("Ball"), nullptr);
    }
    Node* other = root.AddChild("Bench");
    Node* cell = court->Find("Cell 3");
    // Moves in while Bench is still empty; the seats then make it large around the cell.
    cell->SetParent(other);
    for (int i = 0; i < 20; ++i)
        other->AddChild("Seat " + std::to_string(i));
    // Takes the name before Court's own "Cell 7" arrives, so it is the arriving node that is
    // renamed.
    Node* taken = other->AddChild("Cell 7");
    court->Find("Cell 7")->SetParent(other);
    EXPECT_EQ(other->Find("Cell 7"), taken);
    EXPECT_NE(other->Find("Cell 7 (2)"), nullptr);
    EXPECT_EQ(court->Find("Cell 7"), nullptr);
    // Goes from one large parent to another and keeps its name, because "Cell 3" was free again in
    // Court.
    cell->SetParent(court);
    EXPECT_EQ(court->Find("Cell 3"), cell);
}

TEST(NodeTest, RectsFollowAnchorsPivotAndSize) {
    Node root("Root");
    root.Stretch();
    Node* panel = root.AddChild("Panel");
    panel->SetRect(100, 50, 800, 600);
    Node* fill = panel->AddChild("Fill");
    fill->Stretch(10);
    Node* centred = panel->AddChild("Centred");
    // The anchor is the middle of the panel's top edge, (100 + 400, 50). The offset puts the
    // node's centre at (500, 90), and half of 200x80 taken off gives the corner (400, 50).
    centred->Anchor({0.5f, 0}, {0, 40}, {200, 80});
    EXPECT_EQ(panel->GetWorldRect(), (Rect{100, 50, 800, 600}));
    EXPECT_EQ(fill->GetWorldRect(), (Rect{110, 60, 780, 580}));
    EXPECT_EQ(centred->GetWorldRect(), (Rect{400, 50, 200, 80}));
    centred->SetWorldPosition({700, 700});
    // The position is that of the pivot, not the corner, and reads back as it was set.
    EXPECT_EQ(centred->GetWorldPosition(), (Vec2{700, 700}));
}

} // namespace
