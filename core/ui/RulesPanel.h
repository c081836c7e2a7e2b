#pragma once

#include "core/ui/Style.h"

namespace Engine {
class Node;
}

namespace Core::UI {

// The rules page: what the whistle and the decision panel are for, the three kinds of foul, then every kind of
// situation with its right call. Built hidden under `parent`, as "RulesPanel"; its close control (and the back
// key) hides it.
struct RulesPanelParts {
    Style::OverlayParts Overlay;
    Engine::Node* List = nullptr;
};
RulesPanelParts BuildRulesPanel(Engine::Node* parent);

} // namespace Core::UI
