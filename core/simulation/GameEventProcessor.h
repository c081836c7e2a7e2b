#pragma once

#include "core/simulation/GameEvent.h"
#include "engine/Component.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Core::Simulation {

class GameStatus;

// Runs the events of a play step side by side, each in its own timed task, and keeps track of the events
// still in progress. An event counts as in progress until the processor's next frame after it completed or
// was cancelled.
class GameEventProcessor : public Engine::Component {
public:
    struct Entry {
        std::shared_ptr<GameEvent> event;
        Engine::TaskHandle handle;
        // Asked by every strategy at every step, so the kind is worked out once, when the event arrives.
        bool isFoul = false;
        bool isShot = false;
    };

    // Told of every event that the processor starts (event logs of tests, tools and replays).
    std::function<void(const GameEvent&)> EventObserver;

    void OnCreate() override;
    void OnFrame() override;

    void ProcessEvent(std::shared_ptr<GameEvent> gameEvent);
    // No event is in progress (unlike GameEvent::IsCompleted).
    bool IsCompleted() const { return processingEvents.empty(); }
    // IsInQueue for the two kinds that foul generation asks about, without a type test per event.
    bool IsFoulEventInQueue() const {
        return std::any_of(processingEvents.begin(), processingEvents.end(), [](const Entry& e) { return e.isFoul; });
    }
    bool IsShotEventInQueue() const {
        return std::any_of(processingEvents.begin(), processingEvents.end(), [](const Entry& e) { return e.isShot; });
    }
    template <class T> bool IsInQueue() const {
        for (const auto& entry : processingEvents)
            if (dynamic_cast<const T*>(entry.event.get())) return true;
        return false;
    }
    // Refuses new events, and ends (clearing the refusal) at the first frame end at which nothing is in
    // progress; at once when nothing is.
    Engine::Task Wait();
    void CancelAllEvents();
    void CancelAllEventsExcept(const GameEvent* except);
    void CancelEvent(GameEvent& gameEvent, Engine::TaskHandle handle);
    void RemoveCompletedEvents();

    bool IsStopped() const { return stop; }
    // Events in progress, in the order in which they were offered.
    const std::vector<Entry>& ProcessingEvents() const { return processingEvents; }

private:
    GameStatus* gameStatus = nullptr;
    std::vector<Entry> processingEvents;
    std::vector<Entry> cancelBuffer;
    bool stop = false;
};

} // namespace Core::Simulation
