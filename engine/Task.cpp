/*
 * Runs coroutine tasks for the engine. Starting a task gives it a slot and runs it at once to its
 * first wait; the awaiters then put its state in a wait list, and the two passes that the runtime
 * calls each frame resume those that are ready. Tasks are referred to by ids that go stale when
 * the task ends, while the wait lists hold raw pointers, so a slot is reused only after no list
 * holds it. When a task ends, its result or exception goes to the tasks awaiting it.
 */
#include "engine/Task.h"

#include "engine/Scheduler.h"

#include "engine/Log.h"
#include "engine/PoolAllocator.h"
#include "engine/Time.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Engine {

namespace {
// Waits in seconds end at the first frame whose time has reached the target; the margin absorbs the rounding
// of summed frame times, so 0.3 s at 1/60 s is always 18 frames.
constexpr double TimeEpsilon = 1e-6;

// Rethrows the stored exception to reach its message. The pointer must not be null.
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

namespace {

// The waiters of an ending task, taken off its slot, which may be reused before they go on. None or one, by far
// the most common, are copied out, so that the slot keeps its list's storage for the next task.
class EndedWaiters {
public:
    explicit EndedWaiters(std::vector<std::uint64_t>& list) {
        if (list.size() <= 1) {
            if (!list.empty()) single = list.front();
            view = {&single, list.size()};
            list.clear();
        } else {
            many = std::move(list);
            view = many;
        }
    }
    // The view points into the object itself, so a copy would refer to the original's storage.
    EndedWaiters(const EndedWaiters&) = delete;
    EndedWaiters& operator=(const EndedWaiters&) = delete;
    auto begin() const { return view.begin(); } // NOLINT(readability-identifier-naming): range-for needs it
    auto end() const { return view.end(); }     // NOLINT(readability-identifier-naming)

private:
    std::uint64_t single = 0;
    std::vector<std::uint64_t> many;
    std::span<const std::uint64_t> view;
};

} // namespace

void* Task::promise_type::operator new(std::size_t size) {
    return Pool::Allocate(size);
}

// The pool needs the size back to free a block, hence the sized form of delete.
void Task::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    Pool::Free(frame, size);
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

// A task that was never handed to the scheduler still owns its coroutine frame. Start and
// StartChild take the handle out through Release, and from then on Finish or Kill destroys the
// frame.
Task::~Task() {
    if (handle) handle.destroy();
}

Scheduler::~Scheduler() {
    StopAll();
}

// The low 32 bits of an id are the slot, the high 32 bits the serial number. An id of serial 5 in
// slot 2 finds nothing once slot 2 has been given to serial 9, and an id of 0 stands for no task.
TaskState* Scheduler::Lookup(std::uint64_t id) const {
    std::uint32_t slot = std::uint32_t(id);
    if (id == 0 || slot >= slots.size()) return nullptr;
    TaskState* state = slots[slot].get();
    return state->IsAlive() && state->id == id ? state : nullptr;
}

TaskState* Scheduler::Acquire(Task::Handle coro, Component* owner) {
    std::uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
        // Reset field by field: the waiter list keeps its storage, and nothing is built to be thrown away.
        TaskState& reused = *slots[slot];
        reused.wait = WaitKind::None;
        reused.wakeAt = 0;
        if (reused.until) reused.until = nullptr;
        reused.suspendFrame = 0;
        reused.awaiting = 0;
        reused.waiters.clear();
        if (reused.childError) reused.childError = nullptr;
    } else {
        slot = std::uint32_t(slots.size());
        slots.push_back(std::make_unique<TaskState>());
    }
    TaskState* state = slots[slot].get();
    // Serial 0 is skipped on wrap-around, as together with slot 0 it would form the id 0.
    if (++nextSerial == 0) ++nextSerial;
    state->id = (std::uint64_t(nextSerial) << 32) | slot;
    state->slot = slot;
    state->phase = TaskPhase::Suspended;
    state->coro = coro;
    state->owner = owner;
    state->scheduler = this;
    // This link is how the awaiters get from a coroutine handle to its state and scheduler.
    coro.promise().state = state;
    ++running;
    return state;
}

TaskHandle Scheduler::Start(Task task, Component* owner) {
    Task::Handle h = task.Release();
    if (!h) return {};
    TaskState* state = Acquire(h, owner);
    // Built before the task runs, because it may end within Resume and its slot be reused. The
    // returned handle can thus already be stale.
    TaskHandle handle{state->id};
    Resume(state);
    return handle;
}

// The child takes the parent's owner, so StopOwnedBy reaches both. The parent's wait is recorded
// before the child runs, since a child that ends at once must find it there.
bool Scheduler::StartChild(Task task, TaskState* parent, TaskHandle& child) {
    Task::Handle h = task.Release();
    if (!h) return false;
    TaskState* raw = Acquire(h, parent->owner);
    raw->waiters.push_back(parent->id);
    child = TaskHandle{raw->id};
    parent->wait = WaitKind::Task;
    parent->awaiting = raw->id;
    Resume(raw);
    // Finish clears this field when it delivers the result. If the child was stopped in its first
    // step instead, Kill has put the parent in the frame waits and the field stays set, so the
    // parent does suspend.
    if (parent->awaiting == 0) {
        // The child ended inside its first step: the parent goes on without suspending.
        parent->wait = WaitKind::None;
        return false;
    }
    return true;
}

// Runs the task to its next wait or its end. A stop requested meanwhile is carried out here, when
// the coroutine is suspended and its frame can be destroyed.
void Scheduler::Resume(TaskState* state) {
    state->wait = WaitKind::None;
    state->phase = TaskPhase::Running;
    state->coro.resume();
    if (state->coro.done())
        Finish(state);
    else if (state->phase == TaskPhase::StopRequested)
        Kill(state);
    else
        state->phase = TaskPhase::Suspended;
}

void Scheduler::Finish(TaskState* state) {
    // Copied out first, as the promise dies with the coroutine frame.
    std::exception_ptr error = state->coro.promise().error;
    const EndedWaiters waiters(state->waiters);
    std::uint64_t id = state->id;
    // Marked dead before the frame is destroyed, so a destructor in it that stops this task finds
    // nothing to stop.
    state->phase = TaskPhase::Dead;
    state->coro.destroy();
    Release(state);

    bool delivered = false;
    for (std::uint64_t waiterId : waiters) {
        TaskState* waiter = Lookup(waiterId);
        // A waiter may have been stopped, or have moved on to another wait, since it was listed.
        if (!waiter || waiter->awaiting != id) continue;
        waiter->childError = error;
        waiter->awaiting = 0;
        delivered = true;
        // A waiter still inside the call that started this task goes on when that call returns.
        if (waiter->IsRunning() || waiter->wait != WaitKind::Task) continue;
        Resume(waiter);
    }
    // An error is logged only if no waiter received it; otherwise RunAwaiter rethrows it in the
    // waiter.
    if (error && !delivered) Log::Error("Unhandled exception in a timed task: " + Describe(error));
}

void Scheduler::Kill(TaskState* state) {
    if (!state->IsAlive()) return;
    state->phase = TaskPhase::Dead;
    const EndedWaiters waiters(state->waiters);
    state->coro.destroy();
    // Tasks that waited for the stopped one go on at the next frame instead of hanging for ever.
    for (std::uint64_t waiterId : waiters) {
        TaskState* waiter = Lookup(waiterId);
        if (waiter && waiter->wait == WaitKind::Task && waiter->awaiting == state->id)
            SuspendForFrame(waiter, WaitKind::NextFrame, 0, nullptr);
    }
    // Released last, because the loop above still compares against this state's id, which a new
    // task would overwrite.
    Release(state);
}

// A slot whose state is still in a wait list goes to the graveyard; reused at once, the old list
// entry would resume the new task.
void Scheduler::Release(TaskState* state) {
    --running;
    (state->InWaitList() ? graveyard : freeSlots).push_back(state->slot);
}

void Scheduler::Stop(TaskHandle handle) {
    TaskState* state = Lookup(handle.id);
    if (!state) return;
    // A running coroutine cannot be destroyed from within its own call, so it is only marked, and
    // Resume ends it at its next wait.
    if (state->IsRunning()) {
        state->phase = TaskPhase::StopRequested;
        return;
    }
    Kill(state);
}

bool Scheduler::IsRunning(TaskHandle handle) const {
    TaskState* state = Lookup(handle.id);
    return state && state->phase != TaskPhase::StopRequested;
}

std::vector<std::uint64_t> Scheduler::IdsWhere(const Component* owner, bool all) const {
    // A snapshot of ids, not pointers: stopping one task may end others, and Stop ignores ids that
    // no longer match.
    std::vector<std::uint64_t> ids;
    for (const auto& state : slots)
        if (state->IsAlive() && (all || state->owner == owner)) ids.push_back(state->id);
    // Stopped in the order they were started.
    std::sort(ids.begin(), ids.end(), [](std::uint64_t a, std::uint64_t b) { return (a >> 32) < (b >> 32); });
    return ids;
}

void Scheduler::StopOwnedBy(const Component* owner) {
    for (std::uint64_t id : IdsWhere(owner, false))
        Stop(TaskHandle{id});
}

void Scheduler::StopAll() {
    for (std::uint64_t id : IdsWhere(nullptr, true))
        Stop(TaskHandle{id});
}

void Scheduler::SuspendForFrame(TaskState* state, WaitKind kind, double wakeAt, std::function<bool()> until) {
    state->wait = kind;
    state->wakeAt = wakeAt;
    // Also drops a predicate left from an earlier wait; nothing is assigned when both are empty.
    if (until || state->until) state->until = std::move(until);
    state->suspendFrame = Time::FrameCount();
    frameWaits.push_back(state);
}

void Scheduler::SuspendUntilCleared(TaskState* state, const bool* flag) {
    SuspendForFrame(state, WaitKind::Cleared, 0, nullptr);
    // The flag is read through this pointer on later frames, so it must outlive the wait.
    state->flag = flag;
}

void Scheduler::SuspendForEndOfFrame(TaskState* state) {
    state->wait = WaitKind::EndOfFrame;
    endWaits.push_back(state);
}

void Scheduler::RunFrameWaits() {
    const std::uint64_t frame = Time::FrameCount();
    const double now = Time::Now();
    // Tasks resumed below may wait again and append to frameWaits; swapping first keeps the list
    // being walked unchanged.
    frameWork.swap(frameWaits);
    frameKept.clear();
    for (TaskState* state : frameWork) {
        if (!state->IsAlive()) {
            // Tells the graveyard sweep in RunEndOfFrameWaits that this list has let go of the
            // slot.
            state->wait = WaitKind::None;
            continue;
        }
        bool ready = false;
        // A task that suspended in this same frame is not asked yet, so even a wait of 0 seconds
        // lasts until the next frame.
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
            case WaitKind::Cleared:
                ready = !*state->flag;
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
        // Frees whatever the predicate captured before the task goes on.
        state->until = nullptr;
        Resume(state);
    }
    frameWork.clear();
    // Those still waiting suspended earlier than any task that suspended during this pass.
    frameKept.insert(frameKept.end(), frameWaits.begin(), frameWaits.end());
    // The lists trade storage instead of allocating anew each frame.
    frameWaits.swap(frameKept);
    frameKept.clear();
}

void Scheduler::RunEndOfFrameWaits() {
    // A task that waits for the end of the frame again during this pass lands in the emptied list
    // and runs in the next frame.
    endWork.swap(endWaits);
    for (TaskState* state : endWork) {
        if (state->IsAlive())
            Resume(state);
        else
            state->wait = WaitKind::None;
    }
    endWork.clear();
    // States that died while still listed are reused once no list holds them.
    std::erase_if(graveyard, [this](std::uint32_t slot) {
        // A task stopped while in the frame waits stays here until RunFrameWaits meets it dead:
        // stopped after that pass in frame 5, it is let go in frame 6 and its slot freed at the
        // end of frame 6.
        if (slots[slot]->InWaitList()) return false;
        freeSlots.push_back(slot);
        return true;
    });
}

void WaitSeconds::await_suspend(Task::Handle h) {
    // The wait is stored as an absolute time, so it does not accumulate error from frame to frame.
    h.promise().state->scheduler->SuspendForFrame(h.promise().state, WaitKind::Seconds, Time::Now() + seconds, nullptr);
}

void NextFrame::await_suspend(Task::Handle h) {
    h.promise().state->scheduler->SuspendForFrame(h.promise().state, WaitKind::NextFrame, 0, nullptr);
}

void EndOfFrame::await_suspend(Task::Handle h) {
    h.promise().state->scheduler->SuspendForEndOfFrame(h.promise().state);
}

void WaitCleared::await_suspend(Task::Handle h) {
    h.promise().state->scheduler->SuspendUntilCleared(h.promise().state, flag);
}

void WaitUntil::await_suspend(Task::Handle h) {
    h.promise().state->scheduler->SuspendForFrame(h.promise().state, WaitKind::Until, 0, std::move(predicate));
}

bool RunAwaiter::await_suspend(Task::Handle h) {
    parent = h.promise().state;
    // Returning false makes the awaiting coroutine continue at once, which is right when the child
    // has already ended.
    return parent->scheduler->StartChild(std::move(task), parent, child);
}

void RunAwaiter::await_resume() {
    if (parent && parent->childError) {
        std::exception_ptr error = parent->childError;
        // Cleared before the rethrow, so a task that catches the error does not meet it again at
        // its next await.
        parent->childError = nullptr;
        std::rethrow_exception(error);
    }
}

} // namespace Engine
