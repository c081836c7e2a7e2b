/*
 * Keeps one process-wide clock that BeginFrame advances and the getters read, so their values hold
 * still between frames.
 */
#include "engine/Time.h"

namespace Engine::Time {

namespace {
struct State {
    float delta = 0;
    double now = 0;
    std::uint64_t frame = 0;
    float scale = 1;
};
State& S() {
    static State s;
    return s;
}
} // namespace

float DeltaTime() {
    return S().delta;
}
double Now() {
    return S().now;
}
std::uint64_t FrameCount() {
    return S().frame;
}
float TimeScale() {
    return S().scale;
}
void SetTimeScale(float scale) {
    S().scale = scale < 0 ? 0 : scale;
}

// At scale 0.5 a raw 0.02 s adds 0.01 s; at scale 0 time stands still but frames still count.
void BeginFrame(double rawDelta) {
    auto& s = S();
    double scaled = rawDelta * s.scale;
    s.delta = float(scaled);
    s.now += scaled;
    ++s.frame;
}

void Reset() {
    S() = State{};
}

} // namespace Engine::Time
