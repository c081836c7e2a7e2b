#include "core/scenes/SettingsRows.h"

#include "core/audio/ButtonClickBase.h"
#include "core/ui/Palette.h"
#include "core/ui/Style.h"
#include "core/ui/SwitchButton.h"
#include "engine/Node.h"

namespace Core {

namespace Palette = UI::Palette;
namespace Style = UI::Style;

namespace {
constexpr float RowHeight = 160;
}

SettingsRowParts SettingsRow(Engine::Node* parent, const std::string& name, const std::string& glyph,
                             const std::string& labelKey, float y, float width) {
    SettingsRowParts parts;
    parts.Root = Style::Card(parent, name, {0, y, width, RowHeight});
    parts.Root->AddButton();
    Engine::Node* icon = Style::Box(parts.Root, "IconBack", {36, 32, 96, 96}, Palette::NavyLighter, 48);
    parts.Icon = Style::Picture(icon, "Icon", glyph, {18, 18, 60, 60});
    Style::KeyLabel(parts.Root, "Label", labelKey, {168, 0, 520, RowHeight}, Style::HeadingSize, Palette::White);
    return parts;
}

UI::SwitchButton* AddSettingsSwitch(Engine::Node* row) {
    Engine::Node* holder = row->AddChild("Switch");
    holder->SetRect(row->size.x - 240, 36, 176, 88);
    auto* switchButton = holder->AddComponent<UI::SwitchButton>();
    switchButton->On = Style::Picture(holder, "On", "Sprites/UI/Switch/On", {0, 0, 176, 88});
    switchButton->Off = Style::Picture(holder, "Off", "Sprites/UI/Switch/Off", {0, 0, 176, 88});
    row->AddComponent<Audio::SwitchButtonClick>();
    return switchButton;
}

} // namespace Core
