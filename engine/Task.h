#pragma once

#include <cstdint>
#include <exception>
#include <functional>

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

// Like WaitUntil on "the flag is clear", checked at the same place in the wait phase, but without a call per
// check: for the many waits of moving objects. The flag must outlive the wait.
struct WaitCleared {
    const bool* flag = nullptr;
    bool await_ready() const noexcept { return !flag || !*flag; }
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

} // namespace Engine
