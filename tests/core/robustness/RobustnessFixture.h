#pragma once

#include "core/career/GameDataController.h"
#include "core/career/GameDataDump.h"
#include "core/career/GameDataSerializer.h"
#include "core/logs/LogsManager.h"
#include "core/navigation/SceneLoader.h"
#include "core/progress/LevelManager.h"

#include "core/scenes/Scenes.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/ai/SimpleTeamStrategy.h"
#include "core/simulation/driver/MatchSetup.h"
#include "core/simulation/driver/SimulationController.h"
#include "core/ui/InterviewSceneController.h"
#include "core/ui/match/SubstitutionPanel.h"
#include "engine/Clock.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessPlatform.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

// The game on a data folder that outlives a run of it, so that a test can put files from other builds in place,
// start the game on them, play a career's next match through the real driver and start again.
class RobustnessFixture : public ::testing::Test {
protected:
    static constexpr const char* Save = Core::GameDataController::SaveFileName;
    static constexpr const char* Backup = Core::GameDataController::BackupFileName;
    static constexpr const char* Unreadable = Core::GameDataController::UnreadableFileName;

    std::string dataDir;
    std::unique_ptr<Engine::HeadlessRuntime> runtime;
    Core::GameDataController* store = nullptr;
    Core::Simulation::MatchSetup match;
    Engine::LogCapture log;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "courtcall-robust-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dataDir = pattern;
        Engine::Clock::SetOverride(Engine::DateTime{2030, 6, 1, 12, 0, 0, 0});
        Engine::Random::Seed(11);
    }
    void TearDown() override {
        store = nullptr;
        runtime.reset();
        Engine::FileSystem::SetFaultInjector(nullptr);
        Engine::Clock::SetOverride(std::nullopt);
        std::filesystem::remove_all(dataDir);
    }

    // Starts the game anew on the data folder: the store has loaded (and repaired) the career when this returns.
    Core::GameDataController& Start() { return StartIn(dataDir); }
    Core::GameDataController& StartIn(const std::string& folder) {
        store = nullptr;
        runtime.reset();
        runtime = std::make_unique<Engine::HeadlessRuntime>(Engine::HeadlessRuntime::Options{folder});
        Core::RegisterScenes(*runtime);
        runtime->LoadSceneNow("Start", [](Engine::Scene& scene) { Core::AddSceneServices(scene); });
        runtime->Step();
        store = runtime->FindComponent<Core::GameDataController>(true);
        EXPECT_NE(store, nullptr);
        return *store;
    }
    Core::GameData& Data() { return *store->Data; }
    Core::LevelManager* Levels() { return runtime->FindComponent<Core::LevelManager>(true); }

    // A new career as player creation makes it, raised to the level, and saved.
    Core::GameData& NewCareer(int level = 1) {
        store->Reset();
        store->Data->CreateNewPlayer("Robin", 1, Core::Region::America, Levels()->GenerateNextGame(nullptr));
        for (int at = 1; at < level; ++at)
            store->Data->LevelUp(Levels());
        store->Data->Player->NextGameInfo = Core::LevelManager::GenerateNextGame(*store->Data, nullptr);
        EXPECT_TRUE(store->Save());
        return *store->Data;
    }

    // A new career with a match behind it (an inbox, a post, a table with results), as its save holds it.
    std::string PlayedCareer(int level) {
        Start();
        NewCareer(level);
        EXPECT_TRUE(PlayMatch());
        return Get(Save);
    }

    // Plays the career's next match in the match scene through the real driver, on to the next game, its career
    // events, the interview and the hub. The teams play the match engine's simple strategy, which asks for no foul
    // situation: the match earns no points, so the career keeps its level. False when the match did not come to its
    // review.
    bool PlayMatch() {
        runtime->LoadSceneNow("Match", [this](Engine::Scene& scene) {
            Core::Simulation::MatchSetup::Options options;
            options.Audio = Core::AddSceneServices(scene).Audio;
            options.Strategies = [this](Core::Simulation::SimulationController& driver, Core::Simulation::Team* team) {
                Core::Simulation::MatchContext play = match;
                play.Scoring = &driver;
                play.Audio = nullptr;
                play.Fouls = nullptr;
                play.Injuries = nullptr;
                return std::make_unique<Core::Simulation::SimpleTeamStrategy>(team, play);
            };
            match = Core::Simulation::MatchSetup::Build(scene.Root(), options);
            Core::UI::BuildSubstitutionPanels(scene.Root(), *match.Substitutions);
            match.End->LevelUpOverlayPanel = scene.Root()->AddChild("LevelUpOffer");
        });
        runtime->Step();
        match.Driver->StartGame();
        for (int frame = 0; frame < 100'000 && !match.End->IsGameEndOverviewShown(); ++frame) {
            runtime->Step();
            if (match.Driver->IsHalfTimePending()) match.Driver->CloseHalfTimeOverlay();
            match.End->CloseWinnersOverlay();
        }
        if (!match.End->IsGameEndOverviewShown()) return false;
        match.End->ContinueFromReview();
        if (match.End->IsLevelUpOffered()) match.End->TakeLevelUp();
        for (int frame = 0; frame < 20 && runtime->GetScene()->GetName() != Core::SceneLoader::Game; ++frame) {
            runtime->Step();
            auto* interview = runtime->FindComponent<Core::InterviewSceneController>(true);
            if (interview && !runtime->IsSceneChangePending() && !interview->IsAnswered()) {
                interview->OnLeftButtonClick();
                interview->Continue();
            }
        }
        return runtime->GetScene()->GetName() == Core::SceneLoader::Game;
    }

    std::string Text(const std::string& path) const {
        Engine::Node* node = runtime->FindNode(path);
        return node && node->GetText() ? node->GetText()->GetPlainText() : "<no text at " + path + ">";
    }
    bool Shown(const std::string& path) const {
        Engine::Node* node = runtime->FindNode(path);
        return node && node->IsActiveInHierarchy();
    }

    static void Put(const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(name, bytes));
    }
    static std::string Get(const std::string& name) { return Engine::FileSystem::Read(name).value_or("<missing>"); }
    static bool Has(const std::string& name) { return Engine::FileSystem::Exists(name); }
    static std::string DumpOf(const std::string& bytes) {
        return Core::GameDataDump::Dump(*Core::GameDataSerializer::Read(bytes));
    }
    std::string Dump() const { return Core::GameDataDump::Dump(*store->Data); }
    // The first line at which two careers' dumps part, or "" when they are the same.
    static std::string Difference(const std::string& dump, const std::string& expected) {
        std::istringstream a(dump), b(expected);
        std::string lineA, lineB;
        for (int number = 1;; ++number) {
            const bool moreA = bool(std::getline(a, lineA)), moreB = bool(std::getline(b, lineB));
            if (!moreA && !moreB) return "";
            if (moreA && moreB && lineA == lineB) continue;
            return "line " + std::to_string(number) + ": '" + (moreA ? lineA : "<end>") + "', expected '" +
                   (moreB ? lineB : "<end>") + "'";
        }
    }
    static bool Reported(const std::string& label) {
        return Core::Logs::LogsManager::GetLogs().find("[" + label + "]") != std::string::npos;
    }
    static std::string ExceptionLog() { return Core::Logs::LogsManager::GetLogs(); }
};
