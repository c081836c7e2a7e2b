#include "engine/Task.h"

#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>

namespace Engine {

namespace {
// Waits in seconds end at the first frame whose time has reached the target; the margin absorbs the rounding
// of summed frame times, so 0.3 s at 1/60 s is always 18 frames.
constexpr double TimeEpsilon = 1e-6;

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
} // namespace

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Task::~Task() {
    if (handle) handle.destroy();
}

Scheduler& Scheduler::Instance() {
    static Scheduler scheduler;
    return scheduler;
}

TaskState* Scheduler::Lookup(std::uint64_t id) const {
    auto it = tasks.find(id);
    return it == tasks.end() ? nullptr : it->second.get();
}

TaskHandle Scheduler::Start(Task task, Component* owner) {
    Task::Handle h = task.Release();
    if (!h) return {};
    auto state = std::make_unique<TaskState>();
    TaskState* raw = state.get();
    raw->id = ++nextId;
    raw->coro = h;
    raw->owner = owner;
    h.promise().state = raw;
    tasks.emplace(raw->id, std::move(state));
    TaskHandle handle{raw->id};
    Resume(raw);
    return handle;
}

bool Scheduler::StartChild(Task task, TaskState* parent, TaskHandle& child) {
    Task::Handle h = task.Release();
    if (!h) return false;
    auto state = std::make_unique<TaskState>();
    TaskState* raw = state.get();
    raw->id = ++nextId;
    raw->coro = h;
    raw->owner = parent->owner;
    raw->waiters.push_back(parent->id);
    h.promise().state = raw;
    tasks.emplace(raw->id, std::move(state));
    child = TaskHandle{raw->id};
    parent->wait = WaitKind::Task;
    parent->awaiting = raw->id;
    parent->childDoneWhileRunning = false;
    Resume(raw);
    if (parent->childDoneWhileRunning) {
        parent->wait = WaitKind::None;
        parent->awaiting = 0;
        return false;
    }
    return true;
}

bool Scheduler::AwaitHandle(TaskHandle handle, TaskState* parent) {
    TaskState* target = Lookup(handle.id);
    if (!target || target == parent) return false;
    target->waiters.push_back(parent->id);
    parent->wait = WaitKind::Task;
    parent->awaiting = target->id;
    return true;
}

void Scheduler::Resume(TaskState* state) {
    state->wait = WaitKind::None;
    state->running = true;
    state->coro.resume();
    state->running = false;
    if (state->coro.done())
        Finish(state);
    else if (state->stopRequested)
        Kill(state);
}

void Scheduler::Finish(TaskState* state) {
    std::exception_ptr error = state->coro.promise().error;
    std::vector<std::uint64_t> waiters = std::move(state->waiters);
    std::uint64_t id = state->id;
    state->dead = true;
    state->coro.destroy();
    Release(state);

    bool delivered = false;
    for (std::uint64_t waiterId : waiters) {
        TaskState* waiter = Lookup(waiterId);
        if (!waiter || waiter->dead || waiter->awaiting != id) continue;
        waiter->childError = error;
        delivered = true;
        if (waiter->running) {
            // Still inside the call that started this task: it goes on when that call returns.
            waiter->childDoneWhileRunning = true;
            continue;
        }
        if (waiter->wait != WaitKind::Task) continue;
        waiter->awaiting = 0;
        Resume(waiter);
    }
    if (error && !delivered) Log::Error("Unhandled exception in a timed task: " + Describe(error));
}

void Scheduler::Kill(TaskState* state) {
    if (state->dead) return;
    state->dead = true;
    std::vector<std::uint64_t> waiters = std::move(state->waiters);
    state->coro.destroy();
    // Tasks that waited for the stopped one go on at the next frame instead of hanging for ever.
    for (std::uint64_t waiterId : waiters) {
        TaskState* waiter = Lookup(waiterId);
        if (waiter && !waiter->dead && waiter->wait == WaitKind::Task && waiter->awaiting == state->id)
            SuspendForFrame(waiter, WaitKind::NextFrame, 0, nullptr);
    }
    Release(state);
}

void Scheduler::Release(TaskState* state) {
    auto it = tasks.find(state->id);
    if (it == tasks.end()) return;
    if (state->inList) graveyard.push_back(std::move(it->second));
    tasks.erase(it);
}

void Scheduler::Stop(TaskHandle handle) {
    TaskState* state = Lookup(handle.id);
    if (!state || state->dead) return;
    if (state->running) {
        state->stopRequested = true;
        return;
    }
    Kill(state);
}

bool Scheduler::IsRunning(TaskHandle handle) const {
    TaskState* state = Lookup(handle.id);
    return state && !state->dead && !state->stopRequested;
}

void Scheduler::StopOwnedBy(const Component* owner) {
    std::vector<std::uint64_t> ids;
    for (const auto& [id, state] : tasks)
        if (state->owner == owner) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    for (std::uint64_t id : ids)
        Stop(TaskHandle{id});
}

void Scheduler::StopAll() {
    std::vector<std::uint64_t> ids;
    for (const auto& [id, state] : tasks)
        ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    for (std::uint64_t id : ids)
        Stop(TaskHandle{id});
}

void Scheduler::SuspendForFrame(TaskState* state, WaitKind kind, double wakeAt, std::function<bool()> until) {
    state->wait = kind;
    state->wakeAt = wakeAt;
    state->until = std::move(until);
    state->suspendFrame = Time::FrameCount();
    state->inList = true;
    frameWaits.push_back(state);
}

void Scheduler::SuspendForEndOfFrame(TaskState* state) {
    state->wait = WaitKind::EndOfFrame;
    state->inList = true;
    endWaits.push_back(state);
}

void Scheduler::RunFrameWaits() {
    const std::uint64_t frame = Time::FrameCount();
    const double now = Time::Now();
    frameWork.swap(frameWaits);
    frameKept.clear();
    for (TaskState* state : frameWork) {
        if (state->dead) {
            state->inList = false;
            continue;
        }
        bool ready = false;
        if (state->suspendFrame < frame) {
            switch (state->wait) {
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::Seconds:
                ready = now + TimeEpsilon >= state->wakeAt;
                break;
            case WaitKind::Until:
                ready = !state->until || state->until();
                break;
            default:
                ready = true;
                break;
            }
        }
        if (!ready) {
            frameKept.push_back(state);
            continue;
        }
        state->inList = false;
        state->until = nullptr;
        Resume(state);
    }
    frameWork.clear();
    // Those still waiting suspended earlier than any task that suspended during this pass.
    frameKept.insert(frameKept.end(), frameWaits.begin(), frameWaits.end());
    frameWaits.swap(frameKept);
    frameKept.clear();
}

void Scheduler::RunEndOfFrameWaits() {
    endWork.swap(endWaits);
    for (TaskState* state : endWork) {
        state->inList = false;
        if (!state->dead) Resume(state);
    }
    endWork.clear();
    // States that died while still listed are freed once no list holds them.
    std::erase_if(graveyard, [](const std::unique_ptr<TaskState>& s) { return !s->inList; });
}

void WaitSeconds::await_suspend(Task::Handle h) {
    Scheduler::Instance().SuspendForFrame(h.promise().state, WaitKind::Seconds, Time::Now() + seconds, nullptr);
}

void NextFrame::await_suspend(Task::Handle h) {
    Scheduler::Instance().SuspendForFrame(h.promise().state, WaitKind::NextFrame, 0, nullptr);
}

void EndOfFrame::await_suspend(Task::Handle h) {
    Scheduler::Instance().SuspendForEndOfFrame(h.promise().state);
}

void WaitUntil::await_suspend(Task::Handle h) {
    Scheduler::Instance().SuspendForFrame(h.promise().state, WaitKind::Until, 0, std::move(predicate));
}

bool RunAwaiter::await_suspend(Task::Handle h) {
    parent = h.promise().state;
    return Scheduler::Instance().StartChild(std::move(task), parent, child);
}

void RunAwaiter::await_resume() {
    if (parent && parent->childError) {
        std::exception_ptr error = parent->childError;
        parent->childError = nullptr;
        std::rethrow_exception(error);
    }
}

bool HandleAwaiter::await_suspend(Task::Handle h) {
    parent = h.promise().state;
    return Scheduler::Instance().AwaitHandle(handle, parent);
}

void HandleAwaiter::await_resume() {
    if (parent && parent->childError) {
        std::exception_ptr error = parent->childError;
        parent->childError = nullptr;
        std::rethrow_exception(error);
    }
}

} // namespace Engine
