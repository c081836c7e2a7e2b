/*
 * Plays complete matches with the built-in strategy and judges them by what comes out: events,
 * score, periods, frames and recorded decisions. One helper seeds the random numbers, builds the
 * match, closes the breaks and runs frames until the end overview shows or a frame limit is
 * reached; the tests then check or compare the returned summaries. The checks on points and event
 * counts are lower bounds, not exact values.
 */
#include "core/simulation/GameEventProcessor.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/GameTime.h"
#include "core/simulation/ai/SimpleTeamStrategy.h"
#include "core/simulation/driver/MatchSetup.h"
#include "core/simulation/driver/SimulationController.h"
#include "core/ui/match/SubstitutionPanel.h"
#include "engine/Random.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Sim = Core::Simulation;

struct MatchRun {
    std::vector<std::string> events;
    int home = 0;
    int away = 0;
    int periods = 0;
    int frames = 0;
    int decisions = 0;
    bool ended = false;
};

// A whole match with the built-in team strategy and nobody calling fouls; every period-break overlay is
// closed after a second.
MatchRun PlayMatch(std::uint64_t seed, bool fouls = false) {
    Engine::HeadlessRuntime rt;
    Engine::Random::Seed(seed);
    auto game = std::make_shared<Core::GameInfo>();
    game->HomeTeam = "BOSTON_TEAM";
    game->HomeTeamColor = Core::TeamColor::Green;
    game->AwayTeam = "LA_YELLOW_TEAM";
    game->AwayTeamColor = Core::TeamColor::Yellow;
    game->Type = Core::GameType::Division1;
    Sim::MatchSetup m;
    rt.LoadSceneNow("MatchDay", [&](Engine::Scene& scene) {
        auto simple = [&m](Sim::SimulationController& driver, Sim::Team* team) {
            // Read from the driver when a strategy is created. The flag is set on the driver only
            // after the scene has loaded, so it takes effect only if creation happens in a later
            // frame.
            bool fouls = driver.BuiltInStrategyRaisesFouls;
            // A copy for this strategy, so clearing services in it leaves the match's own setup as
            // it is.
            Sim::MatchContext match = m;
            match.Scoring = &driver;
            match.Audio = nullptr;
            if (!fouls) {
                match.Fouls = nullptr;
                match.Injuries = nullptr;
            }
            return std::make_unique<Sim::SimpleTeamStrategy>(team, match);
        };
        m = Sim::MatchSetup::Build(scene.Root(), {.CellSize = 40, .Game = game, .Strategies = simple});
        Core::UI::BuildSubstitutionPanels(scene.Root(), *m.Substitutions);
    });
    m.Driver->BuiltInStrategyRaisesFouls = fouls;
    MatchRun run;
    m.Processor->EventObserver = [&](const Sim::GameEvent& event) {
        // The frame number in front makes two logs differ also when the same event comes at
        // another time. It is raised after each step, so events of the first step after the start
        // carry 0.
        run.events.push_back(std::to_string(run.frames) + " " + event.Describe());
    };
    rt.Step();
    m.Driver->StartGame();
    int breakFrames = 0;
    // A match that does not end stops at 40000 frames with ended still false, so the tests that
    // require an end fail instead of hanging.
    for (; run.frames < 40000 && !m.End->IsGameEndOverviewShown(); ++run.frames) {
        rt.Step();
        // The counter moves only while a break is pending; 60 frames are one second, and the reset
        // gives the next break its full second.
        if (m.Driver->IsHalfTimePending() && ++breakFrames == 60) {
            m.Driver->CloseHalfTimeOverlay();
            breakFrames = 0;
        }
    }
    run.ended = m.End->IsGameEndOverviewShown();
    run.home = m.Status->HomeTeamGoals;
    run.away = m.Status->AwayTeamGoals;
    run.periods = m.Time->PeriodNumber;
    run.decisions = int(m.Status->FoulDecisions.size());
    return run;
}

TEST(MatchRun, AWholeMatchIsPlayedToAWinner) {
    MatchRun run = PlayMatch(2024);
    ASSERT_TRUE(run.ended);
    EXPECT_NE(run.home, run.away);
    EXPECT_GT(run.home, 0);
    EXPECT_GT(run.away, 0);
    EXPECT_GT(run.home + run.away, 15);
    EXPECT_GE(run.periods, 4);
    auto count = [&](const char* kind) {
        int n = 0;
        for (const std::string& line : run.events)
            n += line.find(kind) != std::string::npos;
        return n;
    };
    EXPECT_GT(count("MovePlayerEvent"), 300);
    EXPECT_GT(count("PassEvent"), 20);
    EXPECT_GT(count("ShotEvent"), 15);
}

TEST(MatchRun, FoulSituationsNobodyCallsAreRecordedAndTheMatchGoesOn) {
    MatchRun clean = PlayMatch(5);
    EXPECT_EQ(clean.decisions, 0);
    MatchRun run = PlayMatch(5, true);
    ASSERT_TRUE(run.ended);
    EXPECT_GT(run.decisions, 0);
    EXPECT_NE(run.home, run.away);
}

TEST(MatchRun, TheSameSeedPlaysTheSameMatch) {
    MatchRun first = PlayMatch(99);
    MatchRun second = PlayMatch(99);
    EXPECT_EQ(first.events, second.events);
    EXPECT_EQ(first.home, second.home);
    EXPECT_EQ(first.away, second.away);
    EXPECT_EQ(first.frames, second.frames);
    // Another seed must give another log, or the equality above would prove little.
    MatchRun other = PlayMatch(100);
    EXPECT_NE(first.events, other.events);
}

} // namespace
