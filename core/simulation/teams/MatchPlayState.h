#pragma once

namespace Core::Simulation {

// Whether play moves: the movers of players and ball stand still while the match is paused and once it is
// over. The match record (GameStatus) answers.
class MatchPlayState {
public:
    virtual bool GamePaused() const = 0;
    virtual bool IsGameFinished() const = 0;

protected:
    ~MatchPlayState() = default;
};

} // namespace Core::Simulation
