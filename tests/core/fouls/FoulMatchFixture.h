#pragma once

#include "core/localization/LocalizationManager.h"
#include "core/simulation/FoulEventProvider.h"
#include "core/simulation/GameEventProcessor.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/GameTime.h"
#include "core/simulation/MatchSetup.h"
#include "core/simulation/SimulationController.h"
#include "core/simulation/TeamStrategy.h"
#include "core/simulation/court/Court.h"
#include "core/simulation/fouls/FoulEventButton.h"
#include "core/simulation/fouls/FoulOverlayPanel.h"
#include "core/simulation/fouls/FoulSceneBuilder.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/headless/HeadlessPlatform.h"

#include <functional>
#include <memory>
#include <vector>

namespace Sim = Core::Simulation;

// A team that stands in a fixed formation of its own half and never acts, so only the situations a test
// raises happen. It remembers the line-ups it was asked for.
class StandingStrategy : public Sim::TeamStrategy {
public:
    StandingStrategy(Sim::Team* team, Sim::Court* court) : TeamStrategy(team), court(court) { Formation(); }

    std::vector<std::string> Calls;

    void GenerateStartLineUp(bool) override { Formation(); }
    void GenerateScoreResumeLineUp() override { Calls.push_back("ScoreResume"); }
    void GenerateOffensivePossession() override {
        Calls.push_back("OffensivePossession");
        Formation();
    }
    void GenerateFreeThrowPossession() override {
        Calls.push_back("FreeThrowPossession");
        Formation();
    }
    void MakePlayStep() override {}
    Sim::StepKind GetStepKind() const override { return Sim::StepKind::Other; }

    void Formation() {
        static const int spots[5][2] = {{5, 4}, {5, 8}, {5, 12}, {10, 5}, {10, 14}};
        for (int i = 0; i < 5; ++i)
            court->GetCell(court->GetIceRinkRow(spots[i][0], *myTeam), spots[i][1])->SetPlayer(myTeam->Players[i]);
    }

private:
    Sim::Court* court;
};

// The match with the referee's screen on the headless runtime: the real driver, generator, panel and calls,
// with standing teams.
struct FoulMatchFixture {
    Engine::HeadlessRuntime rt;
    Sim::MatchSetup m;
    Sim::FoulSceneNodes referee;
    StandingStrategy* home = nullptr;
    StandingStrategy* away = nullptr;

    explicit FoulMatchFixture(std::uint64_t seed = 5) {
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
            auto strategy = std::make_unique<StandingStrategy>(team, m.Court);
            (team->IsHomeTeam ? home : away) = strategy.get();
            return strategy;
        };
        rt.LoadSceneNow("MatchDay", [&](Engine::Scene& scene) {
            scene.Root()->AddChild("Texts")->AddComponent<Core::Localization::LocalizationManager>();
            m = Sim::MatchSetup::Build(scene.Root(), options);
            Engine::Node* screen = scene.Root()->AddChild("Screen");
            screen->Stretch();
            referee = Sim::BuildFoulScene(screen, m.BackCourt);
        });
        rt.Step();
    }

    Sim::FoulOverlayPanel& Panel() const { return *referee.FoulOverlay; }
    Sim::Player* HomePlayer(int i) const { return m.HomePlayers[std::size_t(i)]; }
    Sim::Player* AwayPlayer(int i) const { return m.AwayPlayers[std::size_t(i)]; }
    Sim::CourtCell* Cell(int x, int y) const { return m.Court->GetCell(x, y); }
    void Put(Sim::Player* player, int x, int y) const { Cell(x, y)->SetPlayer(player); }
    Sim::FoulEventButton* Whistle() const { return rt.FindComponent<Sim::FoulEventButton>(false); }

    void SetClock(int period, int minute, int second) const {
        m.Time->PeriodNumber = period;
        m.Time->Minutes = minute;
        m.Time->Seconds = second;
    }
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
        for (int frames = 1; frames <= limit; ++frames) {
            rt.Step();
            if (condition()) return frames;
        }
        return -1;
    }
};
