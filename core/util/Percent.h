#pragma once

namespace Core {

// A whole-number chance from 0 to 100. Every random decision of the game is drawn through TakeChance.
class Percent {
public:
    static constexpr int Min = 0;
    static constexpr int Max = 100;

    constexpr Percent() = default;
    constexpr explicit Percent(int percent) : value(Clamp(percent)) {}

    constexpr int Value() const { return value; }
    constexpr void SetValue(int percent) { value = Clamp(percent); }

    // Succeeds with probability (v + 1) / 101 for v of 1 or more; a chance of 0 never succeeds and draws
    // nothing, so a disabled chance leaves a seeded run's sequence untouched.
    bool TakeChance() const;
    static bool TakeChance(int percent);

    friend constexpr bool operator==(Percent, Percent) = default;

private:
    static constexpr int Clamp(int v) { return v < Min ? Min : (v > Max ? Max : v); }
    int value = 0;
};

} // namespace Core
