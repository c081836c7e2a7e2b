/*
 * Builds a complete match in a headless scene and lets a test write the clock, the foul record and
 * the player positions straight into it. The constructor seeds the random numbers, describes the
 * game, builds the match and then the panels that take parts of it, and runs one frame. Afterwards
 * the helpers change the state held in the match setup, and the test either asks the match's
 * objects directly or runs frames until something happens.
 */
#pragma once

#include "core/localization/LocalizationManager.h"
#include "core/simulation/GameEventProcessor.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/GameTime.h"
#include "core/simulation/court/Court.h"
#include "core/simulation/driver/MatchSetup.h"
#include "core/simulation/driver/SimulationController.h"
#include "core/simulation/fouls/FoulEventProvider.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamStrategy.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/ui/match/FoulEventButton.h"
#include "core/ui/match/FoulOverlayPanel.h"
#include "core/ui/match/FoulSceneBuilder.h"
#include "core/ui/match/SubstitutionPanel.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/headless/HeadlessPlatform.h"
#include "tests/core/simulation/MatchFixture.h"

#include <functional>
#include <memory>
#include <vector>

// The match with the referee's screen on the headless runtime: the real driver, generator, panel and calls,
// with teams that stand in their formation unless a test gives them a step.
struct FoulMatchFixture {
    // Declared first, so it is destroyed last, after the match and the panel handles that were
    // built in its scene.
    Engine::HeadlessRuntime rt;
    Sim::MatchSetup m;
    Core::UI::SubstitutionPanels banners;
    Core::UI::FoulSceneNodes referee;
    // Not owned: the strategy factory in the constructor fills both pointers, and they are valid
    // only as long as the match keeps the strategies.
    ScriptedStrategy* home = nullptr;
    ScriptedStrategy* away = nullptr;

    explicit FoulMatchFixture(std::uint64_t seed = 5) {
        // Seeding comes before anything is built, so draws made during the setup repeat from run
        // to run as well.
        Engine::Random::Seed(seed);
        auto game = std::make_shared<Core::GameInfo>();
        game->HomeTeam = "FIFTH_STREET_TEAM";
        game->HomeTeamColor = Core::TeamColor::Red;
        game->AwayTeam = "DOCKSIDE_TEAM";
        game->AwayTeamColor = Core::TeamColor::Blue;
        Sim::MatchSetup::Options options;
        options.Game = game;
        options.CellSize = 40;
        options.Strategies = [this](Sim::SimulationController&, Sim::Team* team) {
            // Ownership goes to the caller with the return, so the raw pointer has to be noted
            // before that.
            auto strategy = std::make_unique<ScriptedStrategy>(team, m.Court);
            (team->IsHomeTeam ? home : away) = strategy.get();
            return strategy;
        };
        // The callback captures locals by reference and must run before the constructor returns.
        // The order inside matters: both panel builders read the match, so it is assigned first.
        rt.LoadSceneNow("MatchDay", [&](Engine::Scene& scene) {
            scene.Root()->AddChild("Texts")->AddComponent<Core::Localization::LocalizationManager>();
            m = Sim::MatchSetup::Build(scene.Root(), options);
            banners = Core::UI::BuildSubstitutionPanels(scene.Root(), *m.Substitutions);
            Engine::Node* screen = scene.Root()->AddChild("Screen");
            screen->Stretch();
            referee = Core::UI::BuildFoulScene(screen, m);
        });
        rt.Step();
    }

    Core::UI::FoulOverlayPanel& Panel() const { return *referee.FoulOverlay; }
    Sim::Player* HomePlayer(int i) const { return m.HomePlayers[std::size_t(i)]; }
    Sim::Player* AwayPlayer(int i) const { return m.AwayPlayers[std::size_t(i)]; }
    Sim::CourtCell* Cell(int x, int y) const { return m.Court->GetCell(x, y); }
    // The position is set through the cell, not through the player.
    void Put(Sim::Player* player, int x, int y) const { Cell(x, y)->SetPlayer(player); }
    Core::UI::FoulEventButton* Whistle() const { return rt.FindComponent<Core::UI::FoulEventButton>(false); }

    // Writes the fields as given, without a range check and without running a frame, so no
    // simulated time passes.
    void SetClock(int period, int minute, int second) const {
        m.Time->PeriodNumber = period;
        m.Time->Minutes = minute;
        m.Time->Seconds = second;
    }
    // Appends directly to the record, bypassing the referee's panel. No player decisions are
    // filled in, so such a record offers none to any player.
    void AddRecord(Sim::FoulKind kind, int period, int minute, bool ignored = false) const {
        Sim::FoulDecisionOverview record;
        record.FoulKind = kind;
        record.Period = period;
        record.Minute = minute;
        record.IsIgnored = ignored;
        m.Status->FoulDecisions.push_back(record);
    }
    // Frames until the condition holds, or -1 after `limit` frames.
    int StepUntil(const std::function<bool()>& condition, int limit = 6000) {
        // The condition is checked only after a step, so at least one frame runs even if it
        // already holds, and the smallest success is 1. A limit of 0 gives -1 without a step.
        for (int frames = 1; frames <= limit; ++frames) {
            rt.Step();
            if (condition()) return frames;
        }
        return -1;
    }
};
