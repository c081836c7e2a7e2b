/*
 * Checks how coroutine tasks run on a component: when they start, in which frame and order they
 * resume, how exceptions and stops pass between a waiting task and its child, and how tasks end
 * with their owner or runtime. Recorder's coroutines write lines such as "child:end@3" into a
 * journal that the test owns; a test starts one, steps the headless runtime by whole frames and
 * compares the journal with the expected lines. Frame 0 is the time before the first Step, so "@2"
 * means during the second one. The fixture loads a scene first, because recorder exists only
 * inside it.
 */
#include "engine/Task.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// A component whose coroutines write what happens, with the frame number, into a shared journal.
class Recorder : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    bool gamePaused = false; // a game-level pause flag, which seconds must ignore

    // The frame number is read when the line is written, so a task that resumes one frame early or
    // late changes the text and fails the comparison.
    void Note(const std::string& what) { journal->push_back(what + "@" + std::to_string(Time::FrameCount())); }

    // The name is taken by value because a coroutine copies such parameters into its own frame; a
    // reference could dangle once the caller has returned and the task is still suspended.
    Task Steps(std::string name) {
        Note(name + ":begin");
        co_await NextFrame{};
        Note(name + ":after-frame");
        co_await NextFrame{};
        Note(name + ":end");
    }
    Task Seconds(float s) {
        Note("seconds:begin");
        co_await WaitSeconds{s};
        Note("seconds:end");
    }
    Task Child(int frames) {
        Note("child:begin");
        for (int i = 0; i < frames; ++i)
            co_await NextFrame{};
        Note("child:end");
    }
    Task Parent(int childFrames) {
        Note("parent:begin");
        // Run starts the child at once, so child:begin carries the same frame as parent:begin; the
        // parent goes on when the child has ended.
        co_await Run(Child(childFrames));
        Note("parent:resumed");
    }
    Task Immediate() {
        Note("immediate");
        co_return;
    }
    Task ParentOfImmediate() {
        co_await Run(Immediate());
        Note("parent:after-immediate");
    }
    Task AtEndOfFrame() {
        co_await EndOfFrame{};
        Note("end-of-frame");
    }
    Task Until(const bool* flag) {
        // The lambda copies the pointer and reads the caller's bool at each check, so that bool
        // must outlive the wait.
        co_await WaitUntil{[flag] { return *flag; }};
        Note("until");
    }
    Task Cleared(const bool* flag) {
        co_await WaitCleared{flag};
        Note("cleared");
    }
    Task Throws() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
    Task Catches() {
        try {
            // The child throws one frame later, while this task is suspended here, and the
            // exception comes out of the co_await, inside the try block.
            co_await Run(Throws());
        } catch (const std::runtime_error& e) {
            Note(std::string("caught ") + e.what());
        }
    }
    void OnFrame() override { Note("frame-hook"); }
};

struct TaskFixture : ::testing::Test {
    HeadlessRuntime rt;
    std::vector<std::string> journal;
    Recorder* recorder = nullptr;

    void SetUp() override {
        rt.LoadSceneNow("Test", [this](Scene& scene) {
            recorder = scene.Root()->AddChild("Recorder")->AddComponent<Recorder>();
            recorder->journal = &journal;
        });
        // Drops whatever loading the scene may have written, so that a test sees its own entries
        // alone.
        journal.clear();
    }
    // Matches the text anywhere in an entry. Skipping "frame-hook" therefore keeps
    // "a:after-frame@1", which shares just the word "frame" with it.
    std::vector<std::string> Without(const std::string& skip) const {
        std::vector<std::string> out;
        for (const auto& entry : journal)
            if (entry.find(skip) == std::string::npos) out.push_back(entry);
        return out;
    }
};

using Journal = std::vector<std::string>;

TEST_F(TaskFixture, FirstStepRunsInsideStart) {
    recorder->Start(recorder->Steps("a"));
    EXPECT_EQ(journal, Journal{"a:begin@0"});
    // Steps has two one-frame waits and ends at frame 2; the third step shows that nothing more is
    // written afterwards.
    rt.Step(3);
    EXPECT_EQ(Without("frame-hook"), (Journal{"a:begin@0", "a:after-frame@1", "a:end@2"}));
}

// The parent is stopped after frame 1, while the child still has two of its three waits to go. The
// child ends at frame 3 as usual, and no "parent:resumed" line follows.
TEST_F(TaskFixture, StopEndsTheWaiterButNotTheTaskItAwaits) {
    TaskHandle parent = recorder->Start(recorder->Parent(3));
    rt.Step();
    recorder->Stop(parent);
    EXPECT_FALSE(recorder->IsRunning(parent));
    rt.Step(5);
    EXPECT_EQ(Without("frame-hook"), (Journal{"parent:begin@0", "child:begin@0", "child:end@3"}));
}

TEST_F(TaskFixture, FinishedChildResumesItsWaiterInTheSameFrame) {
    recorder->Start(recorder->Parent(2));
    rt.Step(3);
    EXPECT_EQ(Without("frame-hook"), (Journal{"parent:begin@0", "child:begin@0", "child:end@2", "parent:resumed@2"}));
}

TEST_F(TaskFixture, ChildThatEndsAtOnceDoesNotSuspendItsWaiter) {
    recorder->Start(recorder->ParentOfImmediate());
    // Both lines carry frame 0 although Step was never called: awaiting a child that has already
    // ended costs no frame.
    EXPECT_EQ(journal, (Journal{"immediate@0", "parent:after-immediate@0"}));
}

TEST_F(TaskFixture, ChildExceptionReachesTheAwaitingTask) {
    recorder->Start(recorder->Catches());
    rt.Step(2);
    EXPECT_EQ(Without("frame-hook"), Journal{"caught boom@1"});
}

TEST_F(TaskFixture, UnawaitedExceptionIsLogged) {
    LogCapture capture;
    recorder->Start(recorder->Throws());
    // The throw comes at frame 1 with no task waiting for it. It must end up in the log and not
    // leave Step, which would fail the test.
    rt.Step(2);
    EXPECT_TRUE(capture.ContainsError("boom"));
}

TEST_F(TaskFixture, StoppingAFinishedTaskDoesNothing) {
    // Immediate ends inside Start, so this handle already names a finished task. Stop must accept
    // it as well as a default handle that never named one.
    TaskHandle handle = recorder->Start(recorder->Immediate());
    EXPECT_FALSE(recorder->IsRunning(handle));
    recorder->Stop(handle);
    recorder->Stop(TaskHandle{});
    SUCCEED();
}

// Seconds are measured in frames of 1/60 s; the game's own pause flag plays no part.
struct SecondsCase {
    float seconds;
    std::uint64_t endFrame;
};

class SecondsTest : public TaskFixture, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(SecondsTest, WaitEndsAtTheFirstFrameThatReachesIt) {
    recorder->gamePaused = true;
    recorder->Start(recorder->Seconds(GetParam().seconds));
    // Two frames more than needed, so a wait that ends late still writes its line and the failure
    // shows the wrong frame number.
    rt.Step(int(GetParam().endFrame) + 2);
    EXPECT_EQ(Without("frame-hook"),
              (Journal{"seconds:begin@0", "seconds:end@" + std::to_string(GetParam().endFrame)}));
}

// A wait of 0 still takes one frame. For 0.1f the end is frame 6, since 6/60 = 0.1; yet 0.1f is
// slightly above 0.1, so a strict comparison in double precision would slip to frame 7.
INSTANTIATE_TEST_SUITE_P(Durations, SecondsTest,
                         ::testing::Values(SecondsCase{0, 1}, SecondsCase{0.1f, 6}, SecondsCase{0.3f, 18},
                                           SecondsCase{0.4f, 24}, SecondsCase{0.5f, 30}, SecondsCase{1.5f, 90}));

TEST_F(TaskFixture, EndOfFrameResumesAfterThePerFrameHooks) {
    recorder->Start(recorder->AtEndOfFrame());
    rt.Step();
    // The journal is compared unfiltered because the order is the point: in frame 1 the hook must
    // come before the task.
    EXPECT_EQ(journal, (Journal{"frame-hook@1", "end-of-frame@1"}));
}

TEST_F(TaskFixture, WaitUntilIsCheckedEveryFrame) {
    bool flag = false;
    recorder->Start(recorder->Until(&flag));
    rt.Step(3);
    EXPECT_TRUE(Without("frame-hook").empty());
    flag = true;
    rt.Step();
    // Frames 1 to 3 find the flag false; it is set between steps, so the check in frame 4 is the
    // first to see it.
    EXPECT_EQ(Without("frame-hook"), Journal{"until@4"});
}

// A flag wait stands in for a predicate one: it must not jump the queue of the waits beside it.
TEST_F(TaskFixture, WaitClearedResumesInItsPlaceAmongTheWaits) {
    bool moving = true;
    bool done = false;
    recorder->Start(recorder->Cleared(&moving));
    recorder->Start(recorder->Until(&done));
    bool alreadyClear = false;
    // A flag that is already false does not suspend the task, so its line is written at frame 0,
    // inside Start.
    recorder->Start(recorder->Cleared(&alreadyClear));
    EXPECT_EQ(Without("frame-hook"), Journal{"cleared@0"});
    rt.Step(2);
    EXPECT_EQ(Without("frame-hook"), Journal{"cleared@0"});
    moving = false;
    done = true;
    rt.Step();
    // Both waits can end in frame 3. The flag wait was started first, so it must also resume
    // first.
    EXPECT_EQ(Without("frame-hook"), (Journal{"cleared@0", "cleared@3", "until@3"}));
}

TEST_F(TaskFixture, WaitsResumeInTheOrderTheySuspended) {
    recorder->Start(recorder->Steps("first"));
    recorder->Start(recorder->Steps("second"));
    rt.Step();
    EXPECT_EQ(Without("frame-hook"),
              (Journal{"first:begin@0", "second:begin@0", "first:after-frame@1", "second:after-frame@1"}));
}

TEST_F(TaskFixture, DestroyingTheOwnerStopsItsTasks) {
    recorder->Start(recorder->Steps("a"));
    recorder->Destroy();
    rt.Step(4);
    // Unfiltered on purpose: after Destroy neither the task nor the component's frame hook may
    // write anything.
    EXPECT_EQ(journal, Journal{"a:begin@0"});
}

// Tools and tests make one runtime after another: the tasks and scenes of one never reach the next.
TEST(RuntimeOwnershipTest, TasksAndScenesEndWithTheirRuntime) {
    Journal journal;
    auto startSteps = [&journal](Runtime& rt, const std::string& name) {
        rt.LoadSceneNow("Test", [&](Scene& scene) {
            auto* recorder = scene.Root()->AddChild("Recorder")->AddComponent<Recorder>();
            recorder->journal = &journal;
            // Disabling the component keeps frame-hook lines out of the journal, while its task
            // still runs, as "a:after-frame@1" shows.
            recorder->enabled = false;
            recorder->Start(recorder->Steps(name));
        });
    };
    {
        // This runtime ends with the block, while task "a" is suspended at its second wait. No
        // "a:end" may appear when the second runtime steps, and that one counts its frames from 0
        // again.
        HeadlessRuntime first;
        first.RegisterScene("OnlyInTheFirst", [](Scene&) {});
        startSteps(first, "a");
        first.Step();
    }
    HeadlessRuntime second;
    EXPECT_FALSE(second.HasScene("OnlyInTheFirst"));
    startSteps(second, "b");
    second.Step(3);
    EXPECT_EQ(journal, (Journal{"a:begin@0", "a:after-frame@1", "b:begin@0", "b:after-frame@1", "b:end@2"}));
}

} // namespace
