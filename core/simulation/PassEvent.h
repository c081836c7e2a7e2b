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

// A pass: the ball leaves the passer and glides to the receiver, 0.4 s, or 0.5 s over more than 7 cells. The
// receiver gets the ball where it lands; it is attached to him at his next move or a new possession.
class PassEvent : public GameEvent {
public:
    static constexpr float ShortPassMoveTime = 0.4f;
    static constexpr float LongPassMoveTime = 0.5f;
    static constexpr double LongPassDistance = 7;

    PassEvent(Player* startPlayer, Player* targetPlayer, float delay, const MatchContext& match);

    Player* const StartPlayer;
    Player* const TargetPlayer;

    float GetPassMoveTime() const;
    void Cancel() override;
    Engine::Task DoRun() override;
    void OnDroppedBeforeRun() override;
    std::string Describe() const override;

private:
    Engine::Task Body(std::shared_ptr<PassEvent> self);

    float delay;
    Simulation::Court* court;
    Ball* ball;
    Audio::AudioController* audioController;
};

} // namespace Core::Simulation
