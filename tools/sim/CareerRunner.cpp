/*
 * Plays a career without a screen by stepping the game's scenes frame by frame and answering
 * wherever a player would. StartCareer must come first, because it finds the career store that
 * Data, PlayMatch and SaveDifference read through. Each PlayMatch then picks a referee policy,
 * loads the match scene, steps it to the final overview, copies out the result, answers the
 * level-up offer and hands over to the career choices. The store's record carries the career from
 * one match to the next, and SaveDifference compares it with the file on disk.
 */
#include "tools/sim/CareerRunner.h"

#include "core/career/GameDataController.h"
#include "core/career/GameDataDump.h"
#include "core/career/GameDataSerializer.h"
#include "core/competitions/TournamentWinner.h"
#include "core/localization/LocalizationManager.h"
#include "core/progress/LevelManager.h"
#include "core/scenes/Scenes.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/MatchResultBuilder.h"
#include "core/simulation/driver/MatchSetup.h"
#include "core/simulation/driver/SimulationController.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/ui/match/SubstitutionPanel.h"
#include "core/util/Percent.h"
#include "engine/FileSystem.h"
#include "engine/Node.h"
#include "engine/Random.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace Sim {

namespace {

using namespace Core;
namespace Simulation = Core::Simulation;

// Both limits turn a scene that never finishes into a bounded wait. At the runtime's step of 1/60
// second, 200,000 frames are about 55 minutes of simulated time and 120 frames are two seconds.
constexpr int MaxFramesPerMatch = 200'000;
constexpr int MaxFramesPerSceneChange = 120;
constexpr const char* Mixed = "mixed";

// The match scene without a screen, for as long as the game has no match scene of its own: the scene services
// and the match set-up, as the real scene holds them.
void BuildHeadlessMatchDay(Engine::Scene& scene) {
    Simulation::MatchSetup::Options options;
    options.Audio = AddSceneServices(scene).Audio;
    Simulation::MatchSetup match = Simulation::MatchSetup::Build(scene.Root(), options);
    UI::BuildSubstitutionPanels(scene.Root(), *match.Substitutions);
}

// The policies a referee name stands for; throws std::invalid_argument for an unknown one.
std::vector<std::string> PolicyNames(const std::string& referee) {
    std::vector<std::string> names = {referee};
    // The order matters: PolicyForMatch takes index 0 as the one drawn with MixedPerfectPercent.
    if (referee == Mixed) names = {"perfect", "random"};
    for (const std::string& name : names) {
        // Building each policy once here proves that the name is known, which lets PolicyForMatch
        // dereference the result without a check.
        if (MakeRefereePolicy(name)) continue;
        std::string available;
        for (const auto& known : CareerRunner::RefereeNames())
            available += (available.empty() ? "" : ", ") + known;
        throw std::invalid_argument("the referee policy '" + name + "' is not available (available: " + available +
                                    ")");
    }
    return names;
}

// The first line where two dumps part, for a report.
std::string FirstDifference(const std::string& memory, const std::string& file) {
    std::istringstream a(memory), b(file);
    std::string lineA, lineB;
    for (int number = 1;; ++number) {
        const bool moreA = bool(std::getline(a, lineA));
        const bool moreB = bool(std::getline(b, lineB));
        // Reached when the lines agree but the texts do not, as when only one of them ends in a
        // newline.
        if (!moreA && !moreB) return "the dumps differ";
        if (moreA && moreB && lineA == lineB) continue;
        return "dump line " + std::to_string(number) + " is '" + (moreA ? lineA : "<end>") + "' in memory but '" +
               (moreB ? lineB : "<end>") + "' in the file";
    }
}

} // namespace

// The members are initialised in their declared order, with options first, so the later ones read
// the stored options and not the moved-from argument. An unknown referee throws here, before the
// data folder is locked.
CareerRunner::CareerRunner(Options optionsValue)
    : options(std::move(optionsValue)),
      rt(Engine::HeadlessRuntime::Options{
          .dataDir = options.DataDir, .step = 1.0 / 60.0, .rethrowHookExceptions = true}),
      policyNames(PolicyNames(options.Referee)), choices(options.Choices) {
    // A folder of the caller's may hold a career the game has open: never write it from two processes.
    if (options.DataDir.empty()) return;
    // The lock comes before the clean-up, so that temporaries another process is still writing are
    // not removed from under it.
    if (!Engine::FileSystem::LockDataDir()) throw std::runtime_error("This career is open in another window.");
    Engine::FileSystem::RemoveStaleTemporaries();
}

// Mixed is added by hand because it is a choice between policies and not a registered policy
// itself.
std::vector<std::string> CareerRunner::RefereeNames() {
    std::vector<std::string> names = RefereePolicyNames();
    names.push_back(Mixed);
    std::sort(names.begin(), names.end());
    return names;
}

// Valid only after StartCareer has succeeded; until then store is null.
GameData& CareerRunner::Data() {
    return *store->Data;
}

// As player creation does: a new career whose first game comes from the level manager, then the save.
void CareerRunner::StartCareer() {
    // Seeding comes before any scene is loaded, so that random draws made while loading and while
    // creating the career follow from the seed too.
    if (options.Seed) Engine::Random::Seed(*options.Seed);
    RegisterScenes(rt);
    rt.LoadSceneNow("MainMenu");
    rt.Step();
    // PlayMatch goes on using store after the main menu has been replaced, so that component has
    // to outlive its scene.
    store = rt.FindComponent<GameDataController>(true);
    levels = rt.FindComponent<LevelManager>(true);
    if (!store || !levels) throw std::runtime_error("the scenes hold no career store or level manager");
    // A request to continue that finds no career, or only a default one, falls through and starts
    // a new one.
    if (options.ContinueCareer && store->Data && !store->Data->IsDefault()) return;
    store->Reset();
    auto firstGame = levels->GenerateNextGame(nullptr);
    store->Data->CreateNewPlayer(options.Name, 1, Region::America, firstGame);
    // A failed save is only a warning: the career goes on in memory.
    if (!store->Save()) std::fprintf(stderr, "courtcall-sim career: the new career could not be saved\n");
}

// Tries the scene as registered first and loads it again with the headless builder only when no
// driver turns up. The result can still be null, which PlayMatch checks.
Simulation::SimulationController* CareerRunner::LoadMatchDay() {
    rt.LoadSceneNow("MatchDay");
    if (auto* driver = rt.FindComponent<Simulation::SimulationController>(true)) return driver;
    rt.LoadSceneNow("MatchDay", BuildHeadlessMatchDay);
    return rt.FindComponent<Simulation::SimulationController>(true);
}

RefereePolicy CareerRunner::PolicyForMatch() {
    // Each match gets a referee of its own, so that nothing a referee remembers outlives its match.
    const std::string& name =
        policyNames.size() == 1 ? policyNames.front() : policyNames[Percent::TakeChance(MixedPerfectPercent) ? 0 : 1];
    return *MakeRefereePolicy(name);
}

CareerMatch CareerRunner::PlayMatch(int number) {
    const RefereePolicy policy = PolicyForMatch();
    // The policy is chosen before the scene loads; swapping the two would change the order of
    // random draws and so the career that a seed gives under mixed.
    Simulation::SimulationController* driver = LoadMatchDay();
    if (!driver || !driver->End) throw std::runtime_error("the match scene has no match driver");
    Simulation::MatchEnd* end = driver->End;
    // A policy that decides does so in place of the decision panel; one that acts on the scene does so every
    // frame. The answer to a level-up offer is the option's.
    if (policy.Decide) {
        driver->ScriptedReferee = policy;
        driver->FoulOverlay = nullptr;
    }
    RefereeContext context{rt, *driver};
    if (!end->LevelUpOverlayPanel) end->LevelUpOverlayPanel = rt.GetScene()->Root()->AddChild("LevelUpOffer");
    rt.Step();
    driver->StartGame();
    // Ends at the overview or at the frame limit, and the check after the loop tells the two
    // apart. The half-time and winners overlays are closed from here because nobody is there to
    // dismiss them.
    for (int frames = 0; frames < MaxFramesPerMatch && !end->IsGameEndOverviewShown(); ++frames) {
        rt.Step();
        if (policy.OnFrame) policy.OnFrame(context);
        if (driver->IsHalfTimePending()) driver->CloseHalfTimeOverlay();
        end->CloseWinnersOverlay();
    }
    if (!end->IsGameEndOverviewShown()) throw std::runtime_error("match " + std::to_string(number) + " did not end");

    // The result is copied out before ContinueFromReview, because the steps after it leave the
    // match scene that these components are looked up in.
    auto* status = rt.FindComponent<Simulation::GameStatus>(true);
    auto* teams = rt.FindComponent<Simulation::TeamsController>(true);
    const std::shared_ptr<GameInfo> game = teams->GetGameInfo();
    CareerMatch match;
    match.Number = number;
    match.Type = game->Type;
    match.Home = game->HomeTeam.value_or("");
    match.Away = game->AwayTeam.value_or("");
    match.HomeGoals = status->HomeTeamGoals;
    match.AwayGoals = status->AwayTeamGoals;
    match.Situations = int(status->FoulDecisions.size());
    match.Rating = status->RefereeRate;
    match.Points = status->PointsDelta;
    // Worked out while the record still stands as it did before the review is continued.
    // Tournament stays empty unless there is a winner.
    match.Winner = TryGetTournamentWinner(*game, Simulation::MakeMatchResult(*status), Data());
    if (match.Winner) {
        auto texts = Localization::LocalizationManager::Standalone();
        match.Tournament = game->GetTournamentKind(*texts, Data());
    }

    // The offer is looked at only after the review has been continued, and one of the two answers
    // must be given before stepping on.
    end->ContinueFromReview();
    if (end->IsLevelUpOffered()) {
        if (options.TakeLevelUp)
            end->TakeLevelUp();
        else
            end->ContinueCurrentSeason();
    }
    StepWhileIn("MatchDay");
    choices.AfterMatch(rt, *store);
    // Read after the career choices have run, so the level, points and status include whatever
    // those changed as well as the match.
    match.Level = Data().Player->Level;
    match.LevelPoints = Data().Player->Points;
    match.Status = Data().Player->Status;
    return match;
}

void CareerRunner::StepWhileIn(const std::string& scene) {
    // Gives up quietly at the limit, so returning does not prove that the scene has changed.
    for (int i = 0; i < MaxFramesPerSceneChange && rt.GetScene()->GetName() == scene; ++i)
        rt.Step();
}

// Compares dumps and not raw bytes, so the file is judged by the career it reads back into. A
// missing or unreadable file is returned as a difference and not thrown, which lets the caller
// report it like any other.
std::optional<std::string> CareerRunner::SaveDifference() const {
    auto bytes = Engine::FileSystem::Read(GameDataController::SaveFileName);
    if (!bytes) return "there is no save file";
    std::string file;
    try {
        file = GameDataDump::Dump(*GameDataSerializer::Read(*bytes));
    } catch (const std::exception& error) {
        return std::string("the save file does not read: ") + error.what();
    }
    const std::string memory = GameDataDump::Dump(*store->Data);
    if (file == memory) return std::nullopt;
    return FirstDifference(memory, file);
}

} // namespace Sim
