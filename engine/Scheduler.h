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

enum class WaitKind { None, NextFrame, Seconds, Until, EndOfFrame, Task };

struct TaskState {
    Scheduler* scheduler = nullptr;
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
