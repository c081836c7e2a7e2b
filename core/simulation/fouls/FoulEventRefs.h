#pragma once

namespace Core::Audio {
class AudioController;
}

namespace Core::Simulation {

class Court;
class GameEventProcessor;
class GameStatus;
class GameTime;
class RefereeDecisionFlow;
class TeamsController;

// The match components every foul event is given by whoever builds it (the generator, or a test).
struct FoulEventRefs {
    GameStatus* gameStatus = nullptr;
    Court* court = nullptr;
    GameTime* gameTime = nullptr;
    RefereeDecisionFlow* simulationController = nullptr;
    GameEventProcessor* gameEventProcessor = nullptr;
    Audio::AudioController* audioController = nullptr;
    TeamsController* teamsController = nullptr;
};

} // namespace Core::Simulation
