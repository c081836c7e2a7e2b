#pragma once

#include <cstdint>

namespace Engine {

// Frame time as the game sees it: float seconds, set once per frame by the runtime.
namespace Time {
float DeltaTime();
// Seconds of scaled time since the runtime started (double, so long runs keep their precision).
double Now();
std::uint64_t FrameCount();
float TimeScale();
void SetTimeScale(float scale);

// Runtime use only.
void BeginFrame(double rawDelta);
void Reset();
} // namespace Time

} // namespace Engine
