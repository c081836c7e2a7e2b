#pragma once

#include "core/simulation/GameEvent.h"
#include "core/simulation/MatchContext.h"
#include "core/simulation/ShotKind.h"

namespace Core::Audio {
class AudioController;
}

namespace Core::Simulation {

class Ball;
class Court;
class Player;
class ScoringFlow;
class TeamsController;

// A shot whose outcome the strategy decided: the ball flies to the basket in 0.4 s, then either the driver
// scores it or the ball flies on to the rebound player in another 0.4 s.
class ShotEvent : public GameEvent {
public:
    ShotEvent(Simulation::Player* player, ShotKind kind, Simulation::Player* reboundPlayer, bool isScored,
              const MatchContext& match);

    const float ShotTime = 0.4f;
    Simulation::Player* const Player;
    Simulation::Player* const ReboundPlayer;
    const ShotKind Kind;
    const bool IsScored;

    void Cancel() override;
    Engine::Task DoRun() override;
    void OnDroppedBeforeRun() override;
    std::string Describe() const override;

private:
    Engine::Task Body(std::shared_ptr<ShotEvent> self);

    Simulation::Court* court;
    Ball* ball;
    TeamsController* teamsController;
    ScoringFlow* simulationController;
    Audio::AudioController* audioController;
};

} // namespace Core::Simulation
