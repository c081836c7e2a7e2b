#pragma once

#include "engine/Task.h"

#include <memory>
#include <string>

namespace Core::Simulation {

class GameStatus;

// Something that happens on the court during play (a move, a pass, a shot, a tackle, a foul): a small object
// whose body runs as a timed task. Strategies build events and hand them to the GameEventProcessor.
//
// Events are shared: a body that goes on after its Run task was stopped (a cancelled glide finishing its last
// steps) keeps its event alive through the shared pointer that its coroutine holds.
class GameEvent : public std::enable_shared_from_this<GameEvent> {
public:
    explicit GameEvent(GameStatus* gameStatus) : gameStatus(gameStatus) {}
    virtual ~GameEvent() = default;
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;

    bool IsCompleted() const { return completed; }
    bool IsCancelled() const { return cancelled; }
    // The body has begun (play was running and the event was not cancelled while it waited).
    bool HasBodyStarted() const { return bodyStarted; }

    // Marks the event cancelled; events that move a player or the ball also stop that movement.
    virtual void Cancel();
    // The body: a timed task run to its end, or an empty task for a body that did all its work in the call.
    virtual Engine::Task DoRun() = 0;
    // Called when the event is dropped before its body ran (refused by a stopped processor, or cancelled
    // while it waited for play to resume). Events whose strategy took the ball from its carrier before queuing
    // them give it back here.
    virtual void OnDroppedBeforeRun() {}
    // A foul situation for the referee (the pipeline tells them apart from play).
    virtual bool IsFoulSituation() const { return false; }

    // The timed task that the processor starts; `self` keeps the event alive while it runs.
    Engine::Task Run(std::shared_ptr<GameEvent> self);

    // The class name without namespaces, for log lines.
    std::string GetClassName() const;
    // One line for logs and replays: the class and who takes part.
    virtual std::string Describe() const { return GetClassName(); }

protected:
    template <class T> std::shared_ptr<T> Self() { return std::static_pointer_cast<T>(shared_from_this()); }

    GameStatus* gameStatus;

private:
    bool completed = false;
    bool cancelled = false;
    bool bodyStarted = false;
};

} // namespace Core::Simulation
