#pragma once

#include "core/simulation/GameEvent.h"
#include "core/simulation/MatchContext.h"

namespace Core::Audio {
class AudioController;
}

namespace Core::Simulation {

class Ball;
class Court;
class Player;

// A tackle takes the ball from its carrier at once; its run ends one frame later.
class TackleEvent : public GameEvent {
public:
    TackleEvent(Player* playerWithPossession, Player* tacklePlayer, const MatchContext& match);

    Engine::Task DoRun() override;
    void OnDroppedBeforeRun() override;
    std::string Describe() const override;

    Player* PlayerWithPossession() const { return playerWithPossession; }
    Player* TacklePlayer() const { return tacklePlayer; }

private:
    Player* playerWithPossession;
    Player* tacklePlayer;
    Simulation::Court* court;
    Ball* ball;
    Audio::AudioController* audioController;
};

} // namespace Core::Simulation
