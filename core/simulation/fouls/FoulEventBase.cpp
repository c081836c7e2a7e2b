#include "core/simulation/fouls/FoulEventBase.h"

#include "core/audio/AudioController.h"
#include "core/simulation/fouls/RefereeDecisionFlow.h"

namespace Core::Simulation {

FoulEventBase::FoulEventBase(std::string text, FoulKind kind, FoulAreaZone area, GameStatus* gameStatus, Court* court,
                             GameTime* gameTime, RefereeDecisionFlow* simulationController,
                             GameEventProcessor* gameEventProcessor, Audio::AudioController* audioController,
                             TeamsController* teamsController)
    : GameEvent(gameStatus), Text(std::move(text)), Kind(kind), Area(area), court(court), gameTime(gameTime),
      simulationController(simulationController), eventProcessor(gameEventProcessor), audioController(audioController),
      teamsController(teamsController) {}

Engine::Task FoulEventBase::DoRun() {
    if (!IsCancelled()) {
        if (audioController) audioController->PlayFoul();
        if (simulationController) simulationController->OnFoul(Self<FoulEventBase>());
    }
    return {};
}

} // namespace Core::Simulation
