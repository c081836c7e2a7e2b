#include "core/simulation/GameEventProcessor.h"

#include "core/simulation/GameStatus.h"
#include "core/simulation/ShotEvent.h"
#include "engine/Log.h"

#include <algorithm>

namespace Core::Simulation {

void GameEventProcessor::OnCreate() {
    gameStatus = Find<GameStatus>(true);
}

void GameEventProcessor::OnFrame() {
    if (!processingEvents.empty()) RemoveCompletedEvents();
    SetFrameDue(!processingEvents.empty());
}

void GameEventProcessor::ProcessEvent(std::shared_ptr<GameEvent> gameEvent) {
    if (!gameEvent) return;
    if (stop) {
        Engine::Log::Info("GameEvent: " + gameEvent->GetClassName() +
                          " can't be processed, because processor is stopped");
        gameEvent->OnDroppedBeforeRun();
        return;
    }
    if (EventObserver) EventObserver(*gameEvent);
    // The body begins inside this call, so a move claims its cell and a foul reaches the driver at once.
    const bool isFoul = gameEvent->IsFoulSituation();
    const bool isShot = dynamic_cast<const ShotEvent*>(gameEvent.get()) != nullptr;
    Engine::TaskHandle handle = Start(gameEvent->Run(gameEvent));
    processingEvents.push_back({std::move(gameEvent), handle, isFoul, isShot});
    SetFrameDue(true);
}

Engine::Task GameEventProcessor::Wait() {
    stop = true;
    while (!processingEvents.empty())
        co_await Engine::EndOfFrame{};
    stop = false;
}

void GameEventProcessor::CancelAllEvents() {
    CancelAllEventsExcept(nullptr);
}

void GameEventProcessor::CancelAllEventsExcept(const GameEvent* except) {
    // A cancelled body may finish and offer nothing, but stay safe: walk a copy, in a buffer kept between calls
    // (a nested call makes its own).
    std::vector<Entry> copy = std::move(cancelBuffer);
    copy.assign(processingEvents.begin(), processingEvents.end());
    for (auto& entry : copy)
        if (entry.event.get() != except) CancelEvent(*entry.event, entry.handle);
    copy.clear();
    cancelBuffer = std::move(copy);
}

void GameEventProcessor::CancelEvent(GameEvent& gameEvent, Engine::TaskHandle handle) {
    // A completed event's movement may already belong to a newer event; leave it alone.
    if (gameEvent.IsCompleted() || gameEvent.IsCancelled()) return;
    bool ran = gameEvent.HasBodyStarted();
    gameEvent.Cancel();
    Stop(handle);
    if (!ran) gameEvent.OnDroppedBeforeRun();
}

void GameEventProcessor::RemoveCompletedEvents() {
    std::erase_if(processingEvents,
                  [](const Entry& entry) { return entry.event->IsCompleted() || entry.event->IsCancelled(); });
}

} // namespace Core::Simulation
