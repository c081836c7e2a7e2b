#include "core/scenes/Scenes.h"

#include "core/audio/AudioController.h"
#include "core/audio/VibrationController.h"
#include "core/career/CareerEvents.h"
#include "core/career/CareerSaving.h"
#include "core/career/GameDataController.h"
#include "core/career/life/EmailDataController.h"
#include "core/career/life/GameDataFixer.h"
#include "core/career/life/InterviewDataController.h"
#include "core/career/life/NewspaperDataController.h"
#include "core/localization/LocalizationManager.h"
#include "core/logs/LogsManager.h"
#include "core/navigation/SceneLoader.h"
#include "core/progress/LevelManager.h"
#include "core/progress/StatisticsDataController.h"
#include "core/scenes/DeveloperTools.h"
#include "core/scenes/LoadingBar.h"
#include "core/scenes/SceneBuilders.h"
#include "core/ui/BackKey.h"
#include "core/ui/Palette.h"
#include "core/ui/Style.h"
#include "core/ui/TurnPhonePrompt.h"
#include "engine/Node.h"

#include <cctype>
#include <utility>
#include <vector>

namespace Core {

namespace {

namespace Palette = UI::Palette;
namespace Style = UI::Style;

// A full-screen, input-swallowing indicator with a row of blinking dots, shown while a scene loads.
Engine::Node* AddLoadingIndicator(Engine::Node* root) {
    Engine::Node* loading = root->AddChild("Loading");
    loading->Stretch();
    loading->modal = true;
    loading->fillCanvas = true;
    Style::Backdrop(loading, "Background", "", 0, UI::Palette::Navy);
    Engine::Node* label = Style::KeyLabel(loading, "Label", "LOADING_LABEL", {0, 0, 800, 100}, 64, Palette::Text,
                                          Engine::TextAlign::Left, Style::CompactFit);
    label->Anchor({0.5f, 0.45f}, {0, 0}, {800, 100});
    label->GetText()->align = Engine::TextAlign::Center;
    auto* bar = loading->AddComponent<LoadingBar>();
    constexpr int DotCount = 5;
    for (int i = 0; i < DotCount; ++i) {
        Engine::Node* dot = loading->AddChild("Dot" + std::to_string(i + 1));
        dot->Anchor({0.5f, 0.56f}, {float(i - DotCount / 2) * 60, 0}, {36, 36});
        auto& image = dot->AddImage();
        image.color = UI::Palette::Orange;
        image.cornerRadius = 18;
        bar->Dots.push_back(dot);
    }
    loading->SetActive(false);
    return loading;
}

} // namespace

void RegisterScenes(Engine::Runtime& runtime) {
    const std::pair<const char*, Engine::SceneBuilder> scenes[] = {
        {SceneLoader::MainMenu, BuildMainMenuScene},
        {SceneLoader::PlayerCreation, BuildPlayerCreationScene},
        {SceneLoader::Game, BuildGameScene},
        {SceneLoader::MatchDay, BuildMatchDayScene},
        {SceneLoader::Interview, BuildInterviewScene},
        {SceneLoader::Settings, BuildSettingsScene},
        {SceneLoader::Credits, BuildCreditsScene},
        {"SampleCareer", BuildSampleCareerScene},
        {"SampleCupCareer", BuildSampleCupCareerScene},
        {"SampleCupFinalCareer", BuildSampleCupFinalCareerScene},
        {"SampleLevelUpCareer", BuildSampleLevelUpCareerScene},
        {"SampleInterview", BuildSampleInterviewScene},
    };
    for (const auto& [name, builder] : scenes)
        runtime.RegisterScene(name, builder);
}

void ReportFailuresToLog(Engine::Runtime& runtime) {
    runtime.SetFailureReporter(
        [](const std::string& where, const std::exception& error) { Logs::LogsManager::LogException(error, where); });
}

std::string SceneTitleKey(const std::string& scene) {
    std::string key = "SCENE_";
    for (char c : scene)
        key += char(std::toupper(static_cast<unsigned char>(c)));
    return key + "_TITLE";
}

SceneServices AddSceneServices(Engine::Scene& scene) {
    Engine::Node* root = scene.Root();
    // The career store first: its load runs before any other scene-start hook reads the record. Each singleton
    // sits on its own node, because claiming one moves its whole top node under the persistent root.
    root->AddChild("GameDataController")->AddComponent<GameDataController>();
    root->AddChild("GameDataFixer")->AddComponent<GameDataFixer>();
    root->AddChild("CareerSaveOnSuspend")->AddComponent<CareerSaveOnSuspend>();
    root->AddChild("CareerEvents")->AddComponent<CareerEvents>();
    root->AddChild("LevelManager")->AddComponent<LevelManager>();
    root->AddChild("StatisticsDataController")->AddComponent<StatisticsDataController>();
    root->AddChild("NewspaperDataController")->AddComponent<NewspaperDataController>();
    root->AddChild("EmailDataController")->AddComponent<EmailDataController>();
    root->AddChild("InterviewDataController")->AddComponent<InterviewDataController>();
    root->AddChild("LocalizationManager")->AddComponent<Localization::LocalizationManager>();
    root->AddChild("VibrationController")->AddComponent<Audio::VibrationController>();
    root->AddChild("DeveloperTools")->AddComponent<DeveloperTools>();
    root->AddChild("BackKey")->AddComponent<UI::BackKey>();
    root->AddChild("TurnPhonePrompt")->AddComponent<UI::TurnPhonePrompt>();
    SceneServices services;
    services.Audio = root->AddChild("AudioController")->AddComponent<Audio::AudioController>();
    services.Loader = root->AddChild("SceneLoader")->AddComponent<SceneLoader>();
    services.Loader->Loading = AddLoadingIndicator(root);
    return services;
}

} // namespace Core
