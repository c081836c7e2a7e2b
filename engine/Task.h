#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

// libc++ before 14 has the coroutine support only under its experimental name.
#if __has_include(<coroutine>)
#include <coroutine>
namespace Engine::Coroutines {
using std::coroutine_handle;
using std::suspend_always;
} // namespace Engine::Coroutines
#else
#include <experimental/coroutine>
namespace Engine::Coroutines {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
} // namespace Engine::Coroutines
#endif

namespace Engine {

class Component;
struct TaskState;

// A timed task: a coroutine run by the scheduler. Calling a coroutine function only makes the task; it runs
// once it is started (Component::Start or co_await Run(task)). An empty Task means "no work".
class Task {
public:
    struct promise_type {
        // Coroutine frames come from a small pool: a match starts thousands of short events.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        TaskState* state = nullptr;
        std::exception_ptr error;
        Task get_return_object() { return Task(Coroutines::coroutine_handle<promise_type>::from_promise(*this)); }
        Coroutines::suspend_always initial_suspend() noexcept { return {}; }
        Coroutines::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = Coroutines::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle(h) {}
    Task(Task&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool IsEmpty() const { return !handle; }
    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }

private:
    Handle handle;
};

struct TaskHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(TaskHandle, TaskHandle) = default;
};

enum class WaitKind { None, NextFrame, Seconds, Until, EndOfFrame, Task };

struct TaskState {
    std::uint64_t id = 0;
    std::uint32_t slot = 0;
    bool live = false;
    Task::Handle coro;
    Component* owner = nullptr;
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;
    std::function<bool()> until;
    std::uint64_t suspendFrame = 0;
    std::uint64_t awaiting = 0;
    std::vector<std::uint64_t> waiters;
    std::exception_ptr childError;
    bool running = false;
    bool childDoneWhileRunning = false;
    bool stopRequested = false;
    bool dead = false;
    bool inList = false;
};

// Owns every running task. Tasks resume only from here: inside Start, in the frame's wait phase, in the
// end-of-frame phase, or when a task they wait for ends.
class Scheduler {
public:
    static Scheduler& Instance();

    TaskHandle Start(Task task, Component* owner);
    void Stop(TaskHandle handle);
    bool IsRunning(TaskHandle handle) const;
    void StopOwnedBy(const Component* owner);
    void StopAll();
    std::size_t RunningCount() const { return running; }

    // Frame phases (the runtime calls these).
    void RunFrameWaits();
    void RunEndOfFrameWaits();

    // Used by the awaiters.
    void SuspendForFrame(TaskState* state, WaitKind kind, double wakeAt, std::function<bool()> until);
    void SuspendForEndOfFrame(TaskState* state);
    // Starts `task` as a child that `parent` waits for; false when the child already ended (no suspension).
    bool StartChild(Task task, TaskState* parent, TaskHandle& child);
    bool AwaitHandle(TaskHandle handle, TaskState* parent);

private:
    void Resume(TaskState* state);
    void Finish(TaskState* state);
    void Kill(TaskState* state);
    void Release(TaskState* state);
    TaskState* Lookup(std::uint64_t id) const;
    TaskState* Acquire(Task::Handle coro, Component* owner);
    std::vector<std::uint64_t> IdsWhere(const Component* owner, bool all) const;

    // States live in slots that are reused, never moved: a handle is the slot with a serial number, so a stale
    // handle never finds a newer task.
    std::uint32_t nextSerial = 0;
    std::size_t running = 0;
    std::vector<std::unique_ptr<TaskState>> slots;
    std::vector<std::uint32_t> freeSlots;
    std::vector<TaskState*> frameWaits;
    std::vector<TaskState*> frameWork;
    std::vector<TaskState*> frameKept;
    std::vector<TaskState*> endWaits;
    std::vector<TaskState*> endWork;
    std::vector<std::uint32_t> graveyard; // released while a wait list still holds them
};

// Awaitables. Seconds are scaled real time: a game-level pause flag does not stop them.
struct WaitSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

// Resumes after drawing, once the frame's per-frame hooks and waits have all run.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

// Checked once per frame, in the wait phase.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return false; }
    void await_suspend(Task::Handle h);
    void await_resume() const noexcept {}
};

// co_await Run(task): starts the task (owned by the scheduler, not by the waiting task) and resumes the
// waiting task, in the same frame, once it has run to its end. An exception of the child rethrows here.
struct RunAwaiter {
    Task task;
    TaskState* parent = nullptr;
    TaskHandle child;
    bool await_ready() const noexcept { return task.IsEmpty(); }
    bool await_suspend(Task::Handle h);
    void await_resume();
};
inline RunAwaiter Run(Task task) {
    return RunAwaiter{std::move(task), nullptr, {}};
}

// co_await handle: waits for an already running task to end.
struct HandleAwaiter {
    TaskHandle handle;
    TaskState* parent = nullptr;
    bool await_ready() const { return !Scheduler::Instance().IsRunning(handle); }
    bool await_suspend(Task::Handle h);
    void await_resume();
};
inline HandleAwaiter operator co_await(TaskHandle handle) {
    return HandleAwaiter{handle, nullptr};
}

} // namespace Engine
