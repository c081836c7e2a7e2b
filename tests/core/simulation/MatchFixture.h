/*
 * Builds a complete match on the headless runtime and lets a test steer it. Both teams get
 * strategies that only place a formation, record the calls made to them and run a step supplied by
 * the test, so the strategies move nobody during play unless a test says so. A test constructs the
 * fixture, calls Start to get through the first frame, then creates events, offers them to the
 * processor and advances frames until a condition holds.
 */
#pragma once

#include "core/simulation/GameEventProcessor.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/GameTime.h"
#include "core/simulation/MovePlayerEvent.h"
#include "core/simulation/PassEvent.h"
#include "core/simulation/ShotEvent.h"
#include "core/simulation/court/Court.h"
#include "core/simulation/driver/MatchSetup.h"
#include "core/simulation/driver/SimulationController.h"
#include "core/simulation/teams/Ball.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamStrategy.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/ui/match/SubstitutionPanel.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/headless/HeadlessPlatform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Sim = Core::Simulation;

// A team strategy driven by the test: a fixed formation for every line-up, the calls it received, and a step
// the test writes.
class ScriptedStrategy : public Sim::TeamStrategy {
public:
    // The base class and the initialiser list have done their work before the body runs, which
    // Formation relies on for myTeam and court; the team must already have its five players.
    ScriptedStrategy(Sim::Team* team, Sim::Court* court) : TeamStrategy(team), court(court) { Formation(); }

    std::function<void(ScriptedStrategy&)> OnStep;
    std::vector<std::string> Calls;
    int Steps = 0;
    Sim::StepKind Kind = Sim::StepKind::Start;

    void GenerateStartLineUp(bool isGameStart) override {
        Calls.push_back(isGameStart ? "StartLineUp(true)" : "StartLineUp(false)");
        Kind = Sim::StepKind::Start;
        Formation();
    }
    // Unlike the other line-up calls, this one leaves the players where they stand, so positions
    // set by a test survive it.
    void GenerateScoreResumeLineUp() override {
        Calls.push_back("ScoreResumeLineUp");
        Kind = Sim::StepKind::Resume;
    }
    void GenerateOffensivePossession() override {
        Calls.push_back("OffensivePossession");
        Kind = Sim::StepKind::Resume;
        Formation();
    }
    void GenerateFreeThrowPossession() override {
        Calls.push_back("FreeThrowPossession");
        Kind = Sim::StepKind::FreeThrow;
        Formation();
    }
    void MakePlayStep() override {
        ++Steps;
        // Steps already counts the current step here, and Kind still tells how it began. A Kind
        // set by OnStep is lost, because the next line overwrites it.
        if (OnStep) OnStep(*this);
        Kind = Sim::StepKind::Other;
    }
    Sim::StepKind GetStepKind() const override { return Kind; }

    // Columns 5 and 10 of the team's own half, rows 4, 8, 12 and 5, 14.
    void Formation() {
        static const int spots[5][2] = {{5, 4}, {5, 8}, {5, 12}, {10, 5}, {10, 14}};
        // GetIceRinkRow turns the team's own column into a court column for its side, so one table
        // serves both teams; the second number is the row.
        for (int i = 0; i < 5; ++i)
            court->GetCell(court->GetIceRinkRow(spots[i][0], *myTeam), spots[i][1])->SetPlayer(myTeam->Players[i]);
    }

private:
    Sim::Court* court;
};

// A match on the headless runtime with scripted strategies: a street game between two teams without fixed
// colours or ratings, seeded.
struct MatchFixture {
    Engine::HeadlessRuntime rt;
    Sim::MatchSetup m;
    Core::UI::SubstitutionPanels banners;
    ScriptedStrategy* home = nullptr;
    ScriptedStrategy* away = nullptr;
    Engine::Node* scoreLabel = nullptr;
    Engine::Node* goalBanner = nullptr;

    static std::shared_ptr<Core::GameInfo> StreetGame() {
        auto game = std::make_shared<Core::GameInfo>();
        game->HomeTeam = "FIFTH_STREET_TEAM";
        game->HomeTeamColor = Core::TeamColor::Red;
        game->AwayTeam = "DOCKSIDE_TEAM";
        game->AwayTeamColor = Core::TeamColor::Blue;
        return game;
    }

    // The default game is created anew for each fixture, so a change to it does not reach another
    // test. Seeding comes before the scene is built, so that random draws made while building are
    // repeatable too.
    explicit MatchFixture(std::uint64_t seed = 7, std::shared_ptr<Core::GameInfo> game = StreetGame()) {
        Engine::Random::Seed(seed);
        Sim::MatchSetup::Options options;
        options.Game = game;
        // The factory reads m.Court when it is called, and m gets its value only after Build has
        // returned, so strategies must be created later than that. It also writes home and away
        // through this, so the fixture has to stay at its address.
        options.Strategies = [this](Sim::SimulationController&, Sim::Team* team) {
            auto strategy = std::make_unique<ScriptedStrategy>(team, m.Court);
            (team->IsHomeTeam ? home : away) = strategy.get();
            return strategy;
        };
        rt.LoadSceneNow("MatchDay", [&](Engine::Scene& scene) {
            m = Sim::MatchSetup::Build(scene.Root(), options);
            banners = Core::UI::BuildSubstitutionPanels(scene.Root(), *m.Substitutions);
            goalBanner = scene.Root()->AddChild("Goal");
            scoreLabel = goalBanner->AddChild("Label");
            m.Driver->GoalAnimation = goalBanner;
            m.Driver->ScoreLabel = scoreLabel;
        });
    }

    // The first frame lines the teams up and gives the ball; then the user starts the match.
    void Start() {
        rt.Step();
        m.Driver->StartGame();
    }

    // Frames until the condition holds (checked after each frame), or -1 after `limit` frames.
    int StepUntil(const std::function<bool()>& condition, int limit = 20000) {
        for (int frames = 1; frames <= limit; ++frames) {
            // At least one frame is played, so a condition that already holds gives 1, not 0.
            rt.Step();
            if (condition()) return frames;
        }
        return -1;
    }

    Sim::Player* HomePlayer(int i) const { return m.HomePlayers[i]; }
    Sim::Player* AwayPlayer(int i) const { return m.AwayPlayers[i]; }
    Sim::CourtCell* Cell(int x, int y) const { return m.Court->GetCell(x, y); }
    // Puts a player on a cell and his node on the cell's position.
    void Put(Sim::Player* player, int x, int y) const { Cell(x, y)->SetPlayer(player); }

    // Only creates the event; it starts when offered. Tests keep the shared pointer to ask the
    // event whether it has completed.
    std::shared_ptr<Sim::MovePlayerEvent> Move(Sim::Player* player, int x, int y) const {
        return std::make_shared<Sim::MovePlayerEvent>(player, Cell(x, y), m);
    }
    std::shared_ptr<Sim::PassEvent> Pass(Sim::Player* from, Sim::Player* to) const {
        return std::make_shared<Sim::PassEvent>(from, to, 0.0f, m);
    }
    std::shared_ptr<Sim::ShotEvent> Shot(Sim::Player* shooter, Sim::ShotKind kind, Sim::Player* rebound,
                                         bool scored) const {
        return std::make_shared<Sim::ShotEvent>(shooter, kind, rebound, scored, m);
    }
    void Offer(std::shared_ptr<Sim::GameEvent> event) const { m.Processor->ProcessEvent(std::move(event)); }
};
