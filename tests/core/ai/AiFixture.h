/*
 * Builds a match scene without a display and turns what strategies do in it into plain records a
 * test can compare. The fixture's constructor seeds the random engine, loads the scene and hooks
 * an observer onto the event processor. A test then sets up the court with Put and Give, builds
 * strategies from Context() and runs their steps. Their foul requests end up in the provider's
 * Calls, while the events they offer pass through Record into offered, which TakeOne empties.
 */
#pragma once

#include "core/simulation/GameEventProcessor.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/GameTime.h"
#include "core/simulation/MatchContext.h"
#include "core/simulation/MovePlayerEvent.h"
#include "core/simulation/PassEvent.h"
#include "core/simulation/ShotEvent.h"
#include "core/simulation/TackleEvent.h"
#include "core/simulation/court/Court.h"
#include "core/simulation/court/SimulationUtil.h"
#include "core/simulation/driver/MatchSetup.h"
#include "core/simulation/driver/SimulationController.h"
#include "core/simulation/fouls/FoulEventBase.h"
#include "core/simulation/fouls/FoulEventProvider.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/ui/match/SubstitutionPanel.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/headless/HeadlessPlatform.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Sim = Core::Simulation;

// A foul situation as the strategies queue it; it reaches the driver only when given one.
class TestFoul : public Sim::FoulEventBase {
public:
    // The base class gets a context holding just the status and the driver, and the zone is
    // DefensiveZone wherever the cell lies, so tests should not read anything into the zone.
    TestFoul(Sim::FoulKind kind, Sim::CourtCell* cell, Sim::GameStatus* status,
             Sim::SimulationController* driver = nullptr)
        : FoulEventBase("A foul", kind, Sim::FoulAreaZone::DefensiveZone,
                        Sim::MatchContext{.Status = status, .Referee = driver}),
          cell(cell) {}
    // The cell was fixed at construction, so it does not follow a player who moves after the foul
    // was made.
    Sim::CourtCell* GetFoulWhistleCell() const override { return cell; }
    Sim::RefereeDecisionKind Ignore() override { return Sim::RefereeDecisionKind::Correct(); }

private:
    Sim::CourtCell* cell;
};

// Records every ask of the strategies, in order, and grants the kinds the test names.
class RecordingFoulProvider : public Sim::FoulEventProvider {
public:
    std::vector<std::string> Calls;
    std::set<Sim::FoulKind> Granted;
    Sim::GameStatus* Status = nullptr;
    // When set, a granted situation blows the whistle for real.
    Sim::SimulationController* Driver = nullptr;

    bool CanGenerateFoul(Sim::FoulKind kind) override {
        Calls.push_back("CanGenerateFoul");
        return Granted.count(kind) > 0;
    }
    std::shared_ptr<Sim::FoulEventBase> GenerateTravellingEvent(Sim::Player* forward) override {
        return Ask("Travelling", Sim::FoulKind::Travelling, forward);
    }
    // The unnamed parameter is the opponent. The named one goes to Ask, and his cell becomes the
    // foul's cell: here the forward's, in the defensive fouls below the defender's.
    std::shared_ptr<Sim::FoulEventBase> GenerateOffensiveFoul(Sim::Player*, Sim::Player* forward) override {
        return Ask("Offensive", Sim::FoulKind::PersonalOffensive, forward);
    }
    std::shared_ptr<Sim::FoulEventBase> GeneratePersonalDefensiveFoul(Sim::Player* defender, Sim::Player*) override {
        return Ask("PersonalDefensive", Sim::FoulKind::PersonalDefensive, defender);
    }
    std::shared_ptr<Sim::FoulEventBase> GenerateShootingFoul(Sim::Player* defender, Sim::Player*) override {
        return Ask("Shooting", Sim::FoulKind::PersonalShootingFoul, defender);
    }
    std::shared_ptr<Sim::FoulEventBase> GenerateTechnicalFoul(Sim::Player* player) override {
        return Ask("Technical", Sim::FoulKind::TechnicalDefensive, player);
    }
    std::shared_ptr<Sim::FoulEventBase> GenerateTechnicalOffensiveFoulEvent(Sim::Player* forward,
                                                                            Sim::Player*) override {
        return Ask("TechnicalOffensive", Sim::FoulKind::TechnicalOffensive, forward);
    }
    std::shared_ptr<Sim::FoulEventBase> GenerateFightEvent(Sim::Player* defender, Sim::Player*) override {
        return Ask("Fight", Sim::FoulKind::Fight, defender);
    }

private:
    // The name is logged before the grant is checked, so refused requests show up in Calls too.
    // With only TechnicalDefensive granted, a defender next to the carrier leaves "Fight",
    // "Technical": the first came back null, the second ended his step.
    std::shared_ptr<Sim::FoulEventBase> Ask(const char* name, Sim::FoulKind kind, Sim::Player* player) {
        Calls.push_back(name);
        if (!Granted.count(kind)) return nullptr;
        // The player must be standing on the court, since his cell is read here, at the moment of
        // asking.
        return std::make_shared<TestFoul>(kind, player->Cell, Status, Driver);
    }
};

// A team strategy that does nothing, so that only what a test makes happens.
class InertTeamStrategy : public Sim::TeamStrategy {
public:
    using TeamStrategy::TeamStrategy;
    void GenerateStartLineUp(bool) override {}
    void GenerateScoreResumeLineUp() override {}
    void GenerateOffensivePossession() override {}
    void GenerateFreeThrowPossession() override {}
    void MakePlayStep() override {}
    Sim::StepKind GetStepKind() const override { return Sim::StepKind::Other; }
};

// What an offered event was, read at the moment it was offered.
struct Offered {
    std::string kind;
    Sim::Player* player = nullptr;
    Sim::Player* target = nullptr;
    Sim::CourtCell* cell = nullptr;
    // Means something only when kind is "Shot"; other records keep this default.
    Sim::ShotKind shotKind = Sim::ShotKind::TwoPoints;
    bool scored = false;
    // Not owned: it tells which event this was, and must not be followed once that event may be
    // gone.
    const Sim::GameEvent* event = nullptr;
};

// A match scene whose team strategies do nothing: the court is empty apart from players parked on the top
// row, the clock stands in the middle of the first period, and the test places players and makes strategies
// with Context().
struct AiFixture {
    // Declared first and therefore destroyed last, after the setup and the foul provider below it.
    Engine::HeadlessRuntime rt;
    Sim::MatchSetup m;
    RecordingFoulProvider fouls;
    std::vector<Offered> offered;

    explicit AiFixture(std::uint64_t seed = 11, bool inert = true) {
        // Seeding comes before the scene is built, so draws made during the build repeat with the
        // seed as well.
        Engine::Random::Seed(seed);
        auto game = std::make_shared<Core::GameInfo>();
        game->HomeTeam = "FIFTH_STREET_TEAM";
        game->HomeTeamColor = Core::TeamColor::Red;
        game->AwayTeam = "DOCKSIDE_TEAM";
        game->AwayTeamColor = Core::TeamColor::Blue;
        Sim::MatchSetup::Options options;
        options.Game = game;
        if (inert)
            options.Strategies = [](Sim::SimulationController&, Sim::Team* team) {
                return std::make_unique<InertTeamStrategy>(team);
            };
        // The callback fills m, which the lines after this call dereference. Inside it, the panels
        // need m.Substitutions and so must follow Build.
        rt.LoadSceneNow("MatchDay", [&](Engine::Scene& scene) {
            m = Sim::MatchSetup::Build(scene.Root(), options);
            Core::UI::BuildSubstitutionPanels(scene.Root(), *m.Substitutions);
        });
        fouls.Status = m.Status;
        // The lambda keeps this fixture's address, so the fixture must not be copied or moved. A
        // test that assigns its own observer replaces this one and has to call Record itself if it
        // still wants records.
        m.Processor->EventObserver = [this](const Sim::GameEvent& event) { Record(event); };
        // With the real team strategies the setup ends here: no frame has run, nobody is parked,
        // and the test steps and starts the game itself.
        if (!inert) return;
        // The frame runs before the clock and the players are set, so nothing it does to them can
        // disturb the starting position.
        rt.Step();
        m.Time->Minutes = 5;
        Park();
    }

    // Frees the court, takes the ball from everybody and parks every player on the top row, far apart.
    void Park() {
        // Cells are emptied before anybody is placed, so no player is left behind on an old cell.
        Sim::SimulationUtil::FreeAllCells(*m.Court);
        m.Home->SetPossession(false);
        m.Away->SetPossession(false);
        for (int i = 0; i < 5; ++i) {
            // Home players land on columns 3, 5, 7, 9 and 11, away players on 18, 20, 22, 24 and
            // 26, so no two share a cell.
            Put(HomePlayer(i), 3 + 2 * i, 19);
            Put(AwayPlayer(i), 18 + 2 * i, 19);
            // Indices 0 to 2 become defenders, 3 and 4 forwards, in both teams. Tests choose
            // players by index and count on this split.
            HomePlayer(i)->Role = AwayPlayer(i)->Role = i < 3 ? Sim::PlayerRole::Defender : Sim::PlayerRole::Forward;
        }
    }

    Sim::MatchContext Context() {
        Sim::MatchContext context;
        context.Court = m.Court;
        context.Ball = m.Ball;
        context.Processor = m.Processor;
        context.Status = m.Status;
        context.Time = m.Time;
        context.Teams = m.Teams;
        // Strategies get the address of the fixture's own provider, so they must not outlive the
        // fixture; grants added after Context() was called still count.
        context.Fouls = &fouls;
        return context;
    }

    Sim::Player* HomePlayer(int i) const { return m.HomePlayers[std::size_t(i)]; }
    Sim::Player* AwayPlayer(int i) const { return m.AwayPlayers[std::size_t(i)]; }
    Sim::CourtCell* Cell(int x, int y) const { return m.Court->GetCell(x, y); }
    void Put(Sim::Player* player, int x, int y) const { Cell(x, y)->SetPlayer(player); }
    void Give(Sim::Player* player) const { player->Team->SetPossession(true, player); }

    void Record(const Sim::GameEvent& event) {
        Offered o;
        o.event = &event;
        if (const auto* move = dynamic_cast<const Sim::MovePlayerEvent*>(&event)) {
            o.kind = "Move";
            o.player = move->Player;
            o.cell = move->TargetCell;
        } else if (const auto* pass = dynamic_cast<const Sim::PassEvent*>(&event)) {
            o.kind = "Pass";
            o.player = pass->StartPlayer;
            o.target = pass->TargetPlayer;
        } else if (const auto* shot = dynamic_cast<const Sim::ShotEvent*>(&event)) {
            o.kind = "Shot";
            o.player = shot->Player;
            // For a shot, target is the player picked for the rebound, not somebody the ball is
            // passed to.
            o.target = shot->ReboundPlayer;
            o.shotKind = shot->Kind;
            o.scored = shot->IsScored;
        } else if (const auto* tackle = dynamic_cast<const Sim::TackleEvent*>(&event)) {
            o.kind = "Tackle";
            o.player = tackle->TacklePlayer();
            // Who has the ball can change once the steal is carried out, so the answer is stored
            // now.
            o.target = tackle->PlayerWithPossession();
        } else {
            // Whatever matches none of the four types above is filed as a foul. Player, target and
            // cell stay null, so check kind before using them.
            o.kind = "Foul";
        }
        offered.push_back(o);
    }

    // The one event offered since the last call, or an empty record when there was none; fails on more.
    Offered TakeOne() {
        Offered o = offered.empty() ? Offered{} : offered.front();
        std::size_t count = offered.size();
        offered.clear();
        // Two events give a record whose kind is "(2 events)" with null pointers, so a check on
        // kind fails and shows the count. The list was emptied either way, and the next call
        // starts afresh.
        return count <= 1 ? o : Offered{"(" + std::to_string(count) + " events)"};
    }
};
