#include "core/audio/ButtonClickBase.h"
#include "core/career/GameDataController.h"
#include "core/navigation/SceneLoader.h"
#include "core/scenes/SceneBuilders.h"
#include "core/scenes/ScreenScene.h"
#include "core/scenes/SettingsRows.h"
#include "core/ui/Palette.h"
#include "core/ui/Style.h"
#include "core/ui/SwitchButton.h"
#include "core/ui/menu/SettingsMenuController.h"
#include "engine/Device.h"
#include "engine/FileSystem.h"
#include "engine/Node.h"

namespace Core {

namespace {

namespace Palette = UI::Palette;
namespace Style = UI::Style;
using Engine::Node;

constexpr float RowWidth = 1120;
constexpr float RowHeight = 160;

} // namespace

void BuildSettingsScene(Engine::Scene& scene) {
    SceneServices services = BeginScreenScene(scene, "Sprites/Backgrounds/Hub", 0.25f);
    Node* root = scene.Root();
    SceneLoader* loader = services.Loader;

    Style::Title(root, "Title", "SETTINGS_TITLE", {0, 48, 1920, 110}, Style::TitleSize, Engine::TextAlign::Center);
    AddBackButton(root)->GetButton()->AddListener([loader] { loader->Load(UI::SettingsMenuController::ReturnScene); });

    auto* controller = root->AddChild("SettingsMenuController")->AddComponent<UI::SettingsMenuController>();
    // Where the platform can hand files to the user (a browser), a fourth row moves the career between devices.
    const bool exchange = Engine::Device::CanExchangeFiles();
    const int rowCount = exchange ? 4 : 3;
    Node* rows = root->AddChild("Rows");
    rows->Anchor({0.5f, 0}, {0, exchange ? 560.0f : 590.0f},
                 {RowWidth, float(rowCount) * RowHeight + float(rowCount - 1) * 40});

    Node* sound = SettingsRow(rows, "Sound", "Sprites/UI/Glyphs/SoundOn", "SOUND_SETTING", 0, RowWidth).Root;
    controller->Sound = AddSettingsSwitch(sound);
    sound->GetButton()->AddListener([controller] { controller->ToggleSwitch(controller->Sound); });

    Node* vibration =
        SettingsRow(rows, "Vibration", "Sprites/UI/Glyphs/Vibration", "VIBRATION_SETTING", RowHeight + 40, RowWidth)
            .Root;
    controller->Vibration = AddSettingsSwitch(vibration);
    vibration->GetButton()->AddListener([controller] { controller->ToggleSwitch(controller->Vibration); });

    // The language row shows the current language's own icon where the other rows have their glyph.
    SettingsRowParts languageRow =
        SettingsRow(rows, "Language", "", "LANGUAGE_SETTING", 2 * (RowHeight + 40), RowWidth);
    Node* language = languageRow.Root;
    language->AddComponent<Audio::ButtonClick>();
    Style::KeyLabel(language, "Value", "LANGUAGE_NAME", {RowWidth - 400, 0, 336, RowHeight}, Style::HeadingSize,
                    Palette::OrangeLight, Engine::TextAlign::Right);
    controller->LanguageIcon = languageRow.Icon;
    controller->LanguageIcon->SetRect(0, 0, 96, 96);
    language->GetButton()->AddListener([controller] { controller->ChangeLanguage(); });

    if (exchange) {
        // The file keeps the save's own name, so that it can go into the desktop game's data folder as it is.
        Node* career = Style::Card(rows, "CareerFile", {0, 3 * (RowHeight + 40), RowWidth, RowHeight});
        Style::KeyLabel(career, "Label", "CAREER_FILE_SETTING", {64, 0, 480, RowHeight}, Style::HeadingSize,
                        Palette::White);
        Node* exportButton = Style::TextButton(career, "Export", "CAREER_FILE_EXPORT", {RowWidth - 600, 32, 260, 96},
                                               UI::Style::ButtonKind::Secondary)
                                 .Root;
        exportButton->GetButton()->AddListener(
            [] { Engine::Device::ExportFile(GameDataController::SaveFileName, GameDataController::SaveFileName); });
        exportButton->GetButton()->interactable = Engine::FileSystem::Exists(GameDataController::SaveFileName);
        Node* importButton = Style::TextButton(career, "Import", "CAREER_FILE_IMPORT", {RowWidth - 312, 32, 260, 96},
                                               UI::Style::ButtonKind::Secondary)
                                 .Root;
        importButton->GetButton()->AddListener(
            [] { Engine::Device::ImportFile(GameDataController::SaveFileName, GameDataController::BackupFileName); });
    }

    FinishScreenScene(services);
}

} // namespace Core
