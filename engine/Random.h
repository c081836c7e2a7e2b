#pragma once

#include <cstdint>
#include <string>

namespace Engine {

struct Guid128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    friend auto operator<=>(const Guid128&, const Guid128&) = default;
};

// The one process-wide generator (xoshiro256**). Seeded from the system at start-up; tests, tools and
// replays call Seed. The range mappings are our own, so seeded runs repeat on every standard library.
namespace Random {
void Seed(std::uint64_t seed);
void SeedFromSystem();
std::uint64_t NextU64();
// Whole number in [a, b); a == b gives a; a > b draws from [b, a).
int Range(int a, int b);
// Real number in [a, b], both ends possible.
float Range(float a, float b);
// Real number in [0, 1].
float Value();
Guid128 Guid();
// Number of draws since the last seed; lets tests check that an operation drew nothing.
std::uint64_t DrawCount();
} // namespace Random

} // namespace Engine
