#include "core/ui/match/MatchSpeed.h"
#include "core/simulation/GameStatus.h"
#include "core/ui/match/FoulEventButton.h"
#include "engine/Node.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Core::Simulation::GameStatus;
using Core::UI::MatchSpeed;

// A match record and the speed control on one data folder; a whistle node to show while a call waits.
class MatchSpeedTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine::HeadlessRuntime> runtime = std::make_unique<Engine::HeadlessRuntime>();
    GameStatus* status = nullptr;
    MatchSpeed* speed = nullptr;
    Engine::Node* whistle = nullptr;

    void Load() {
        runtime->LoadSceneNow("Match", [this](Engine::Scene& scene) {
            status = scene.Root()->AddChild("Status")->AddComponent<GameStatus>();
            whistle = scene.Root()->AddChild("Whistle");
            whistle->AddComponent<Core::UI::FoulEventButton>();
            whistle->SetActive(false);
            speed = scene.Root()->AddChild("Speed")->AddComponent<MatchSpeed>();
        });
        runtime->Step();
    }
};

TEST_F(MatchSpeedTest, TheChosenSpeedIsKeptAndStepsRoundTheList) {
    Load();
    EXPECT_EQ(speed->GetSpeed(), 1);
    speed->Next();
    EXPECT_EQ(speed->GetSpeed(), 2);
    speed->Next();
    EXPECT_EQ(speed->GetSpeed(), 4);
    EXPECT_EQ(Engine::Preferences::GetInt(MatchSpeed::PreferenceKey), 4);
    // The next match starts at the speed left.
    Load();
    EXPECT_EQ(speed->GetSpeed(), 4);
    speed->Next();
    EXPECT_EQ(speed->GetSpeed(), 1);
    for (int odd : {0, 3, -2, 8}) {
        Engine::Preferences::SetInt(MatchSpeed::PreferenceKey, odd);
        Load();
        EXPECT_EQ(speed->GetSpeed(), 1) << odd;
    }
}

TEST_F(MatchSpeedTest, OnlyRunningPlayIsSpedUp) {
    Engine::Preferences::SetInt(MatchSpeed::PreferenceKey, 4);
    Load();
    auto scaleAfterFrame = [this] {
        runtime->Step();
        return Engine::Time::TimeScale();
    };
    EXPECT_EQ(scaleAfterFrame(), 1) << "before the start";
    status->GameStarted = true;
    EXPECT_EQ(scaleAfterFrame(), 4);
    // A whistle waiting for the referee keeps its real time even before play is held for it.
    whistle->SetActive(true);
    EXPECT_EQ(scaleAfterFrame(), 1);
    whistle->SetActive(false);
    EXPECT_EQ(scaleAfterFrame(), 4);
    status->HoldPlay();
    EXPECT_EQ(scaleAfterFrame(), 1) << "a goal, a foul or a break holds play";
    status->ReleasePlay();
    status->SetUserPaused(true);
    EXPECT_EQ(scaleAfterFrame(), 1) << "paused";
    status->SetUserPaused(false);
    EXPECT_EQ(scaleAfterFrame(), 4);
    status->GameFinished = true;
    EXPECT_EQ(scaleAfterFrame(), 1) << "the review";
    status->GameFinished = false;
    EXPECT_EQ(scaleAfterFrame(), 4);
    // Leaving the match leaves the menus at their own pace.
    runtime->LoadSceneNow("Other", [](Engine::Scene&) {});
    runtime->Step();
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

} // namespace
