#include "core/audio/ButtonClickBase.h"
#include "core/navigation/SceneLoader.h"
#include "core/scenes/SceneBuilders.h"
#include "core/scenes/ScreenScene.h"
#include "core/ui/Palette.h"
#include "core/ui/Style.h"
#include "core/ui/SwitchButton.h"
#include "core/ui/menu/SettingsMenuController.h"
#include "engine/Node.h"

namespace Core {

namespace {

namespace Palette = UI::Palette;
namespace Style = UI::Style;
using Engine::Node;

constexpr float RowWidth = 1120;
constexpr float RowHeight = 160;

// One row of the settings: the whole card is the control, with a glyph on the left and the label beside it.
Node* Row(Node* parent, const std::string& name, const std::string& glyph, const std::string& labelKey, float y) {
    Node* row = Style::Card(parent, name, {0, y, RowWidth, RowHeight});
    row->AddButton();
    Node* icon = Style::Box(row, "IconBack", {36, 32, 96, 96}, Palette::NavyLighter, 48);
    Style::Picture(icon, "Icon", glyph, {18, 18, 60, 60});
    Style::KeyLabel(row, "Label", labelKey, {168, 0, 520, RowHeight}, Style::HeadingSize, Palette::White);
    return row;
}

UI::SwitchButton* AddSwitch(Node* row) {
    Node* holder = row->AddChild("Switch");
    holder->SetRect(RowWidth - 240, 36, 176, 88);
    auto* switchButton = holder->AddComponent<UI::SwitchButton>();
    switchButton->On = Style::Picture(holder, "On", "Sprites/UI/Switch/On", {0, 0, 176, 88});
    switchButton->Off = Style::Picture(holder, "Off", "Sprites/UI/Switch/Off", {0, 0, 176, 88});
    row->AddComponent<Audio::SwitchButtonClick>();
    return switchButton;
}

} // namespace

void BuildSettingsScene(Engine::Scene& scene) {
    SceneServices services = BeginScreenScene(scene, "Sprites/Backgrounds/Hub", 0.25f);
    Node* root = scene.Root();
    SceneLoader* loader = services.Loader;

    Style::Title(root, "Title", "SETTINGS_TITLE", {0, 48, 1920, 110}, Style::TitleSize, Engine::TextAlign::Center);
    AddBackButton(root)->GetButton()->AddListener([loader] { loader->Load(UI::SettingsMenuController::ReturnScene); });

    auto* controller = root->AddChild("SettingsMenuController")->AddComponent<UI::SettingsMenuController>();
    Node* rows = root->AddChild("Rows");
    rows->Anchor({0.5f, 0}, {0, 590}, {RowWidth, 3 * RowHeight + 2 * 40});

    Node* sound = Row(rows, "Sound", "Sprites/UI/Glyphs/SoundOn", "SOUND_SETTING", 0);
    controller->Sound = AddSwitch(sound);
    sound->GetButton()->AddListener([controller] { controller->ToggleSwitch(controller->Sound); });

    Node* vibration = Row(rows, "Vibration", "Sprites/UI/Glyphs/Vibration", "VIBRATION_SETTING", RowHeight + 40);
    controller->Vibration = AddSwitch(vibration);
    vibration->GetButton()->AddListener([controller] { controller->ToggleSwitch(controller->Vibration); });

    // The language row shows the current language's own icon where the other rows have their glyph.
    Node* language = Row(rows, "Language", "", "LANGUAGE_SETTING", 2 * (RowHeight + 40));
    language->AddComponent<Audio::ButtonClick>();
    Style::KeyLabel(language, "Value", "LANGUAGE_NAME", {RowWidth - 400, 0, 336, RowHeight}, Style::HeadingSize,
                    Palette::OrangeLight, Engine::TextAlign::Right);
    controller->LanguageIcon = language->Find("IconBack/Icon");
    controller->LanguageIcon->SetRect(0, 0, 96, 96);
    language->GetButton()->AddListener([controller] { controller->ChangeLanguage(); });

    FinishScreenScene(services);
}

} // namespace Core
