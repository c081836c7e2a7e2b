#pragma once

#include "core/simulation/GameEvent.h"
#include "core/simulation/MatchContext.h"

namespace Core::Audio {
class AudioController;
}

namespace Core::Simulation {

class Ball;
class CourtCell;
class Player;

// A player moves one cell (a dribble when he holds the ball). Every move lasts 0.3 s.
class MovePlayerEvent : public GameEvent {
public:
    static constexpr float MinPlayerMoveTime = 0.3f;
    static constexpr float MaxPlayerMoveTime = 0.3f;

    MovePlayerEvent(Simulation::Player* player, CourtCell* targetCell, const MatchContext& match);

    Simulation::Player* const Player;
    CourtCell* const TargetCell;
    const bool HasPossession;

    float GetMoveTime() const { return MinPlayerMoveTime; }
    void Cancel() override;
    Engine::Task DoRun() override;
    // A move that never ran gives back the cell its strategy reserved when offering it.
    void OnDroppedBeforeRun() override;
    std::string Describe() const override;

private:
    Engine::Task Body(std::shared_ptr<MovePlayerEvent> self);

    Simulation::Ball* ball;
    Audio::AudioController* audioController;
};

} // namespace Core::Simulation
