#pragma once

// Inside the engine only: the game starts and stops tasks through Component and waits with the awaitables of
// engine/Task.h.

#include "engine/Task.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Scheduler;

// What a suspended task waits for. The four frame waits put it in a wait list, which holds it until the list
// is next run, even when the task dies meanwhile.
enum class WaitKind { None, NextFrame, Seconds, Until, Cleared, EndOfFrame, Task };

enum class TaskPhase {
    Suspended,     // not running: before its first step, or at a wait
    Running,       // inside a resume
    StopRequested, // running and asked to stop: it ends at its next wait
    Dead,          // ended or stopped; its slot is reused once no wait list holds it
};

struct TaskState {
    Scheduler* scheduler = nullptr;
    std::uint64_t id = 0;
    std::uint32_t slot = 0;
    TaskPhase phase = TaskPhase::Dead;
    Task::Handle coro;
    Component* owner = nullptr;
    WaitKind wait = WaitKind::None;
    double wakeAt = 0;
    std::function<bool()> until;
    const bool* flag = nullptr; // the WaitCleared flag
    std::uint64_t suspendFrame = 0;
    std::uint64_t awaiting = 0; // the task it waits for; cleared when that one ends
    std::vector<std::uint64_t> waiters;
    std::exception_ptr childError;

    bool IsAlive() const { return phase != TaskPhase::Dead; }
    bool IsRunning() const { return phase == TaskPhase::Running || phase == TaskPhase::StopRequested; }
    bool InWaitList() const { return wait != WaitKind::None && wait != WaitKind::Task; }
};

// Owns every running task of one runtime. Tasks resume only from here: inside Start, in the frame's wait
// phase, in the end-of-frame phase, or when a task they wait for ends.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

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
    void SuspendUntilCleared(TaskState* state, const bool* flag);
    void SuspendForEndOfFrame(TaskState* state);
    // Starts `task` as a child that `parent` waits for; false when the child already ended (no suspension).
    bool StartChild(Task task, TaskState* parent, TaskHandle& child);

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
} // namespace Engine
