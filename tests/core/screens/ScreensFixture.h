#pragma once

#include "core/career/GameDataController.h"
#include "core/career/GameDataSerializer.h"
#include "core/scenes/Scenes.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/headless/HeadlessPlatform.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// The real screens on the headless backend, on a data folder that outlives a run of the game, so a test can
// start the game again and see what the first run saved.
class ScreensFixture : public ::testing::Test {
protected:
    std::string dataDir;
    std::unique_ptr<Engine::HeadlessRuntime> runtime;

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "courtcall-screens-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dataDir = pattern;
        Restart();
    }
    void TearDown() override {
        runtime.reset();
        Engine::FileSystem::SetFaultInjector(nullptr);
        std::filesystem::remove_all(dataDir);
    }

    // A new run of the game on the same data folder, with the game's own scenes.
    void Restart() {
        runtime.reset();
        runtime = std::make_unique<Engine::HeadlessRuntime>(Engine::HeadlessRuntime::Options{dataDir});
        Core::RegisterScenes(*runtime);
    }
    void Load(const std::string& scene, int frames = 2) {
        runtime->LoadSceneNow(scene);
        runtime->Step(frames);
    }
    Engine::Node* Node(const std::string& path) const {
        Engine::Node* node = runtime->FindNode(path);
        EXPECT_NE(node, nullptr) << path;
        return node;
    }
    // A real tap at the node's centre, and the frames for its effect (a scene change takes one more).
    void Tap(const std::string& path, int frames = 2) {
        runtime->ApplyLayout();
        Engine::Node* node = Node(path);
        if (!node) return;
        runtime->InjectTap(node->GetWorldRect().Center());
        runtime->Step(frames);
    }
    std::string Text(const std::string& path) const {
        Engine::Node* node = Node(path);
        return node && node->GetText() ? node->GetText()->GetPlainText() : "<no text>";
    }
    bool Shown(const std::string& path) const {
        Engine::Node* node = Node(path);
        return node && node->IsActiveInHierarchy();
    }
    bool Interactable(const std::string& path) const {
        Engine::Node* node = Node(path);
        return node && node->GetButton() && node->GetButton()->interactable;
    }
    std::string SceneName() const { return runtime->GetScene() ? runtime->GetScene()->GetName() : ""; }
    Core::GameDataController* Store() const { return runtime->FindComponent<Core::GameDataController>(true); }
    // The career as the save file holds it.
    std::shared_ptr<Core::GameData> Saved() const {
        auto bytes = Engine::FileSystem::Read(Core::GameDataController::SaveFileName);
        return bytes ? Core::GameDataSerializer::Read(*bytes) : nullptr;
    }
};
