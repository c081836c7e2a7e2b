#pragma once

#include "core/ui/Style.h"
#include "engine/Node.h"

#include <string>

// What the hub's panel builders share: the size of a panel's content area, and the panel and dialog frames.
namespace Core::HubPanels::Parts {

namespace Palette = UI::Palette;
namespace Style = UI::Style;
using Engine::Node;

inline constexpr float BodyWidth = 1552;
inline constexpr float BodyHeight = 740;

// A panel's holder with its component, whose root is the overlay; the close control hides it.
template <class Panel>
inline Panel* AddPanel(Node* root, const std::string& name, const std::string& titleKey, Style::OverlayParts& parts) {
    Node* holder = root->AddChild(name);
    holder->Stretch();
    auto* panel = holder->AddComponent<Panel>();
    parts = Style::Overlay(holder, "Overlay", titleKey);
    panel->Overlay = parts.Root;
    parts.Close->GetButton()->AddListener([panel] { panel->Hide(); });
    return panel;
}

// A label that shows its text exactly, never as markup.
inline Node* Plain(Node* label) {
    label->GetText()->rich = false;
    return label;
}

// "Email1", "Email2", ...: a row's name by its place among the live rows, so scripts can address it.
inline std::string RowName(Node* parent, const std::string& stem) {
    int live = 0;
    for (const auto& child : parent->GetChildren())
        live += child->IsDestroyed() ? 0 : 1;
    return stem + std::to_string(live + 1);
}

} // namespace Core::HubPanels::Parts
