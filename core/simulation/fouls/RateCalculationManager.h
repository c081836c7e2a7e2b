#pragma once

namespace Core::Simulation {

class GameStatus;

// The referee's rating of a match, 0 to 5, from the grades of its decisions: the mistakes set the base and
// every correct decision adds a little.
class RateCalculationManager {
public:
    static constexpr float MaxRate = 5;

    explicit RateCalculationManager(const GameStatus& gameStatus) : gameStatus(gameStatus) {}

    float CalculateRate() const;
    static float GetRate(float baseValue, int delta, int div);

private:
    const GameStatus& gameStatus;
};

} // namespace Core::Simulation
