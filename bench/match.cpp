// A whole match on the headless runtime with the built-in team strategy and nobody calling fouls: how many
// matches a tool or a test can play per second.
#include "core/simulation/GameStatus.h"
#include "core/simulation/driver/MatchSetup.h"
#include "core/simulation/driver/SimulationController.h"
#include "core/ui/match/SubstitutionPanel.h"
#include "engine/Random.h"
#include "engine/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

namespace {

namespace Sim = Core::Simulation;

// Loading the scene is part of the timed work, while the runtime and the game info are shared by
// all iterations.
void WholeMatch(benchmark::State& state) {
    Engine::HeadlessRuntime::Options options;
    Engine::HeadlessRuntime rt(options);
    auto game = std::make_shared<Core::GameInfo>();
    game->HomeTeam = "BOSTON_TEAM";
    game->AwayTeam = "CHICAGO_TEAM";
    game->AwayTeamColor = Core::TeamColor::Red;
    std::uint64_t seed = 1;
    std::int64_t frames = 0;
    for (auto _ : state) {
        // Each match gets the next seed, starting from 1, so matches differ within a run but the
        // series is the same in the next.
        Engine::Random::Seed(seed++);
        // Declared outside the build function, because the loop below needs its pointers after the
        // scene is built.
        Sim::MatchSetup m;
        rt.LoadSceneNow("MatchDay", [&](Engine::Scene& scene) {
            m = Sim::MatchSetup::Build(scene.Root(), {.CellSize = 40, .Game = game, .Strategies = {}});
            Core::UI::BuildSubstitutionPanels(scene.Root(), *m.Substitutions);
        });
        m.Driver->BuiltInStrategyRaisesFouls = state.range(0) != 0;
        // This frame comes before the start of the game and is not in the count.
        rt.Step();
        m.Driver->StartGame();
        while (!m.End->IsGameEndOverviewShown()) {
            rt.Step();
            ++frames;
            // Nobody is there to dismiss the half-time overlay, so the loop does it.
            if (m.Driver->IsHalfTimePending()) m.Driver->CloseHalfTimeOverlay();
        }
        benchmark::DoNotOptimize(m.Status->HomeTeamGoals);
    }
    state.counters["frames/match"] = benchmark::Counter(double(frames) / double(state.iterations()));
}

} // namespace

// The argument switches BuiltInStrategyRaisesFouls: 0 is off, 1 is on.
BENCHMARK(WholeMatch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
