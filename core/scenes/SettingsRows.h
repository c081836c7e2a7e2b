#pragma once

#include <string>

namespace Engine {
class Node;
}

namespace Core::UI {
class SwitchButton;
}

namespace Core {

// The rows of the settings, on the settings screen and the match's settings panel: the whole card is the control,
// with a glyph on the left and the label beside it.
struct SettingsRowParts {
    Engine::Node* Root = nullptr;
    Engine::Node* Icon = nullptr;
};
SettingsRowParts SettingsRow(Engine::Node* parent, const std::string& name, const std::string& glyph,
                             const std::string& labelKey, float y, float width);
// The switch at the right of a row, with its click.
UI::SwitchButton* AddSettingsSwitch(Engine::Node* row);

} // namespace Core
