#pragma once

#include "core/career/GameType.h"
#include "core/career/RefereeStatus.h"
#include "engine/headless/HeadlessPlatform.h"
#include "tools/sim/CareerChoices.h"
#include "tools/sim/RefereePolicy.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Core {
struct GameData;
class GameDataController;
class LevelManager;
} // namespace Core

namespace Core::Simulation {
class SimulationController;
}

namespace Sim {

// One match of a headless career, as the career command prints it.
struct CareerMatch {
    int Number = 0;
    Core::GameType Type = Core::GameType::Street;
    std::string Home, Away;
    int HomeGoals = 0, AwayGoals = 0;
    int Situations = 0;
    float Rating = 0;
    int Points = 0;
    // The referee after the match and its career step.
    int Level = 1;
    int LevelPoints = 0;
    Core::RefereeStatus Status = Core::RefereeStatus::NoName;
    std::optional<std::string> Winner;
    std::string Tournament;
};

// A career played on the headless backend through the game's own scenes: the main menu's career store, a new
// referee made as player creation makes one (or the saved career), then match after match in the real "MatchDay"
// scene with its end-of-match sequence and saves, the interview and the hub, where CareerChoices answers for the
// player. The career and soak commands both play their careers through it.
class CareerRunner {
public:
    // Each match is refereed by perfect with this chance, otherwise by random, under "mixed": careers then climb
    // the levels, and drop some, while still meeting random decisions.
    static constexpr int MixedPerfectPercent = 75;

    struct Options {
        std::optional<std::uint64_t> Seed;
        // A registered referee policy, or "mixed".
        std::string Referee = "ignore";
        // Empty: a temporary folder that goes with the runner.
        std::string DataDir;
        std::string Name = "Courtcall Referee";
        bool TakeLevelUp = true;
        bool ContinueCareer = false;
        CareerChoices::Policy Choices = CareerChoices::Policy::None;
    };

    // Throws std::invalid_argument for a referee that RefereeNames does not list.
    explicit CareerRunner(Options options);

    // The registered referee policies and "mixed", sorted.
    static std::vector<std::string> RefereeNames();

    // Seeds the generator (when a seed is given) and makes the new career, or takes up the saved one.
    void StartCareer();
    // Plays the career's next match and what follows it up to the hub. Throws std::runtime_error when a scene
    // lacks what it needs or the match does not end.
    CareerMatch PlayMatch(int number);

    Core::GameData& Data();
    Core::GameDataController& Store() { return *store; }
    const CareerChoices& Choices() const { return choices; }
    Engine::HeadlessRuntime& Runtime() { return rt; }

    // None when the save file reads back into a career whose canonical dump is the one in memory; otherwise what
    // differs.
    std::optional<std::string> SaveDifference() const;

private:
    Core::Simulation::SimulationController* LoadMatchDay();
    RefereePolicy PolicyForMatch();
    void StepWhileIn(const std::string& scene);

    Options options;
    Engine::HeadlessRuntime rt;
    // The policies drawn from for each match: mixed has perfect and random.
    std::vector<std::string> policyNames;
    CareerChoices choices;
    Core::GameDataController* store = nullptr;
    Core::LevelManager* levels = nullptr;
};

} // namespace Sim
