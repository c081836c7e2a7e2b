// One frame of a headless batch match (the real match scene, as `courtcall-sim batch` plays it) and the heap
// allocations it makes: every allocation of the program is counted, and those between a match's first and last
// frame are shared out over its frames ("settled": from its thousandth frame on). Those of the settled frames
// before the final buzzer ("in play") are counted apart from the match's conclusion (the career's update and
// save, the review), which comes once a match. The scene's build before the first frame is timed apart, per match.
#include "tools/sim/MatchRunner.h"
#include "tools/sim/RefereePolicy.h"

#include "core/simulation/GameStatus.h"
#include "core/simulation/driver/SimulationController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>

namespace {

bool counting = false;
long long allocations = 0;

void* Allocate(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    if (counting) ++allocations;
    const std::size_t a = std::size_t(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

using Clock = std::chrono::steady_clock;

// What the frames of the match under way cost so far.
struct FrameCount {
    long long frames = 0;
    long long allocations = 0;
    Clock::time_point first;
    Clock::time_point last;
    long long allocationsAtFirst = 0;
    // From the thousandth frame on, when the court's nodes and the pools have seen their first use.
    long long allocationsAtSettled = -1;
    // At the end of the last frame before the match finished.
    long long playFrames = 0;
    long long allocationsAtPlayEnd = -1;
} match;

constexpr long long SettledFrame = 1000;

// The batch's own referee ("ignore": every whistle left untapped) that also marks each frame's end.
const Sim::RefereePolicyRegistration marker("bench-frames", [] {
    return Sim::RefereePolicy({}, [](Sim::RefereeContext& context) {
        match.last = Clock::now();
        const auto* status = context.Driver.Match.Status;
        if (match.frames >= SettledFrame && status && !status->GameFinished) {
            match.playFrames = match.frames + 1;
            match.allocationsAtPlayEnd = allocations;
        }
        if (match.frames++ == 0) {
            match.first = match.last;
            match.allocationsAtFirst = allocations;
        }
        if (match.frames == SettledFrame) match.allocationsAtSettled = allocations;
        match.allocations = allocations - match.allocationsAtFirst;
    });
});

void BatchFrame(benchmark::State& state) {
    Sim::MatchHost host;
    Sim::MatchOptions options;
    options.Referee = "bench-frames";
    long long frames = 0;
    long long frameAllocations = 0;
    long long settledFrames = 0;
    long long settledAllocations = 0;
    long long playFrames = 0;
    long long playAllocations = 0;
    long long conclusionAllocations = 0;
    double frameSeconds = 0;
    double matchSeconds = 0;
    counting = true;
    for (auto _ : state) {
        match = {};
        const auto start = Clock::now();
        benchmark::DoNotOptimize(host.Run(options));
        matchSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        // Frame 1 builds nothing more, but it is the first call after the scene's build: the timing runs from its
        // end to the end of the last frame.
        frames += match.frames - 1;
        frameAllocations += match.allocations;
        if (match.allocationsAtSettled >= 0) {
            settledFrames += match.frames - SettledFrame;
            settledAllocations += match.allocationsAtFirst + match.allocations - match.allocationsAtSettled;
        }
        if (match.allocationsAtPlayEnd >= 0) {
            playFrames += match.playFrames - SettledFrame;
            playAllocations += match.allocationsAtPlayEnd - match.allocationsAtSettled;
            conclusionAllocations += match.allocationsAtFirst + match.allocations - match.allocationsAtPlayEnd;
        }
        frameSeconds += std::chrono::duration<double>(match.last - match.first).count();
        ++options.Seed;
    }
    counting = false;
    state.counters["frames/match"] = double(frames) / double(state.iterations());
    state.counters["ns/frame"] = frameSeconds * 1e9 / double(frames);
    state.counters["allocs/frame"] = double(frameAllocations) / double(frames);
    state.counters["allocs/frame settled"] = double(settledAllocations) / double(std::max(settledFrames, 1LL));
    state.counters["allocs/frame in play"] = double(playAllocations) / double(std::max(playFrames, 1LL));
    state.counters["allocs/match at its end"] = double(conclusionAllocations) / double(state.iterations());
    state.counters["ms/match outside frames"] = (matchSeconds - frameSeconds) * 1e3 / double(state.iterations());
}
BENCHMARK(BatchFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
