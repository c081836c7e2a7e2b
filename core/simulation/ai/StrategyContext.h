#pragma once

namespace Core::Audio {
class AudioController;
}

namespace Core::Simulation {

class BackCourtButtonController;
class Ball;
class Court;
class FoulEventProvider;
class GameEventProcessor;
class GameStatus;
class GameTime;
class InjuryProvider;
class ScoringFlow;
class TeamsController;

// The match components that the team strategy hands to every player strategy it makes; none is owned. The
// court, the event pipeline and the teams holder are always there; a test may leave the others out, and the
// strategies then skip what needs them (no foul, no injury, no sound, no back-court call).
struct StrategyContext {
    Simulation::Court* Court = nullptr;
    Simulation::Ball* Ball = nullptr;
    GameEventProcessor* EventProcessor = nullptr;
    Simulation::GameStatus* GameStatus = nullptr;
    Simulation::GameTime* GameTime = nullptr;
    Simulation::TeamsController* TeamsController = nullptr;
    ScoringFlow* SimulationController = nullptr;
    Simulation::FoulEventProvider* FoulEventProvider = nullptr;
    Audio::AudioController* AudioController = nullptr;
    Simulation::InjuryProvider* InjuryProvider = nullptr;
    Simulation::BackCourtButtonController* BackCourtButtonController = nullptr;
};

} // namespace Core::Simulation
