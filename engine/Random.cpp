/*
 * Holds one generator state that all draws here advance. Gen builds and seeds it from the system
 * on first use, Seed and SeedFromSystem refill it in place, and the integer, real and GUID
 * functions all draw through NextU64. The same seed followed by the same order of calls therefore
 * gives the same values, while one extra draw shifts those after it.
 */
#include "engine/Random.h"

#include <chrono>
#include <random>
#include <utility>

namespace Engine::Random {

namespace {

struct State {
    std::uint64_t s[4] = {1, 2, 3, 4};
    std::uint64_t draws = 0;
};

void Fill(State& st, std::uint64_t seed) {
    // splitmix64 spreads one number over the whole state.
    std::uint64_t x = seed;
    for (auto& word : st.s) {
        x += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = x;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        word = z ^ (z >> 31);
    }
    st.draws = 0;
}

std::uint64_t SystemSeed() {
    std::random_device device;
    // The clock is mixed in because std::random_device may be deterministic on some platforms.
    return (std::uint64_t(device()) << 32) ^ device() ^
           std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
}

State& Gen() {
    static State state = [] {
        State st;
        Fill(st, SystemSeed());
        return st;
    }();
    return state;
}

std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

void Seed(std::uint64_t seed) {
    Fill(Gen(), seed);
}

void SeedFromSystem() {
    Fill(Gen(), SystemSeed());
}

std::uint64_t NextU64() {
    auto& g = Gen();
    ++g.draws;
    std::uint64_t* s = g.s;
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Range(int a, int b) {
    if (a == b) return a;
    if (a > b) std::swap(a, b);
    // Widened to 64 bits before subtracting, since b - a can overflow an int: the full int range
    // gives a span of 4294967295.
    const std::uint64_t span = std::uint64_t(std::int64_t(b) - std::int64_t(a));
    // Lemire's multiply-and-reject: unbiased and one draw in almost every case.
    unsigned __int128 m = (unsigned __int128)NextU64() * span;
    std::uint64_t low = std::uint64_t(m);
    if (low < span) {
        // 0 - span wraps, so this is 2^64 mod span. For a span of 6 it is 4, and products whose
        // low half is 0 to 3 are drawn again; each redraw counts in draws.
        const std::uint64_t threshold = (0 - span) % span;
        while (low < threshold) {
            m = (unsigned __int128)NextU64() * span;
            low = std::uint64_t(m);
        }
    }
    return int(std::int64_t(a) + std::int64_t(m >> 64));
}

float Value() {
    // 24 bits mapped onto [0, 1] with both ends reachable.
    return float(NextU64() >> 40) / float((1u << 24) - 1);
}

float Range(float a, float b) {
    return a + (b - a) * Value();
}

Guid128 Guid() {
    Guid128 g;
    // Two statements fix the order, high before low, so seeded runs repeat their GUIDs.
    g.high = NextU64();
    g.low = NextU64();
    return g;
}

std::uint64_t DrawCount() {
    return Gen().draws;
}

} // namespace Engine::Random
