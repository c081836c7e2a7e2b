#include "core/scenes/Scenes.h"

#include "core/audio/AudioController.h"
#include "core/audio/VibrationController.h"
#include "core/career/GameDataController.h"
#include "core/career/GameDataFixer.h"
#include "core/career/life/EmailDataController.h"
#include "core/career/life/InterviewDataController.h"
#include "core/career/life/NewspaperDataController.h"
#include "core/localization/LocalizationManager.h"
#include "core/logs/LogsManager.h"
#include "core/navigation/SceneLoader.h"
#include "core/progress/LevelManager.h"
#include "core/progress/StatisticsDataController.h"
#include "core/scenes/DeveloperTools.h"
#include "core/scenes/LoadingBar.h"
#include "core/ui/Palette.h"
#include "core/ui/Style.h"
#include "core/ui/Widgets.h"
#include "engine/Node.h"

#include <cctype>
#include <utility>
#include <vector>

namespace Core {

namespace {

namespace Palette = UI::Palette;
namespace Style = UI::Style;

using UI::Widgets::Button;

std::vector<std::pair<std::string, Engine::SceneBuilder>>& Registrations() {
    static std::vector<std::pair<std::string, Engine::SceneBuilder>> registrations;
    return registrations;
}

// A full-screen, input-swallowing indicator with a row of blinking dots, shown while a scene loads.
Engine::Node* AddLoadingIndicator(Engine::Node* root) {
    Engine::Node* loading = root->AddChild("Loading");
    loading->Stretch();
    loading->modal = true;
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

SceneRegistration::SceneRegistration(std::string name, Engine::SceneBuilder builder) {
    Registrations().emplace_back(std::move(name), std::move(builder));
}

void RegisterScenes(Engine::Runtime& runtime) {
    for (const auto& [name, builder] : Registrations())
        runtime.RegisterScene(name, builder);
    for (const char* name : SceneLoader::SceneNames)
        if (!runtime.HasScene(name)) runtime.RegisterScene(name, BuildPlaceholderScene);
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
    root->AddChild("LevelManager")->AddComponent<LevelManager>();
    root->AddChild("StatisticsDataController")->AddComponent<StatisticsDataController>();
    root->AddChild("NewspaperDataController")->AddComponent<NewspaperDataController>();
    root->AddChild("EmailDataController")->AddComponent<EmailDataController>();
    root->AddChild("InterviewDataController")->AddComponent<InterviewDataController>();
    root->AddChild("LocalizationManager")->AddComponent<Localization::LocalizationManager>();
    root->AddChild("VibrationController")->AddComponent<Audio::VibrationController>();
    root->AddChild("DeveloperTools")->AddComponent<DeveloperTools>();
    SceneServices services;
    services.Audio = root->AddChild("AudioController")->AddComponent<Audio::AudioController>();
    services.Loader = root->AddChild("SceneLoader")->AddComponent<SceneLoader>();
    services.Loader->Loading = AddLoadingIndicator(root);
    return services;
}

void BuildPlaceholderScene(Engine::Scene& scene) {
    Engine::Node* root = scene.Root();
    Style::Backdrop(root, "Background", "", 0, UI::Palette::Navy);
    SceneServices services = AddSceneServices(scene);
    SceneLoader* loader = services.Loader;

    Engine::Node* title = Style::KeyLabel(root, "Title", SceneTitleKey(scene.GetName()), {0, 0, 1400, 140}, 96,
                                          Palette::Text, Engine::TextAlign::Left, Style::CompactFit);
    title->Anchor({0.5f, 0.22f}, {0, 0}, {1400, 140});
    title->GetText()->align = Engine::TextAlign::Center;
    title->GetText()->bold = true;
    Engine::Node* note = Style::KeyLabel(root, "Note", "PLACEHOLDER_COMES_LATER", {0, 0, 1400, 80}, 48, Palette::Text,
                                         Engine::TextAlign::Left, Style::CompactFit);
    note->Anchor({0.5f, 0.34f}, {0, 0}, {1400, 80});
    note->GetText()->align = Engine::TextAlign::Center;

    if (scene.GetName() != SceneLoader::MainMenu) {
        Engine::Node* back = Button(root, "BackButton", "PLACEHOLDER_MAIN_MENU_BUTTON", {0, 0, 520, 130});
        back->Anchor({0.5f, 0.62f}, {0, 0}, {520, 130});
        back->GetButton()->AddListener([loader] { loader->LoadMainMenu(); });
    } else {
        // Until the real menu exists, it leads to every other scene.
        Engine::Node* grid = root->AddChild("Scenes");
        grid->Anchor({0.5f, 0.64f}, {0, 0}, {1640, 300});
        int index = 0;
        for (const char* name : SceneLoader::SceneNames) {
            if (std::string(name) == SceneLoader::MainMenu) continue;
            float x = float(index % 3) * 560, y = float(index / 3) * 160;
            Engine::Node* button = Button(grid, std::string(name) + "Button", SceneTitleKey(name), {x, y, 520, 130});
            std::string target = name;
            button->GetButton()->AddListener([loader, target] { loader->Load(target); });
            ++index;
        }
    }
    // The indicator lies over everything the builder added.
    loader->Loading->SetSiblingIndex(root->GetChildren().size() - 1);
}

} // namespace Core
