#pragma once

#include "engine/Component.h"

namespace Engine {
class Node;
}

namespace Core::UI {

// An item of a selection list: its Mark shows exactly while it is selected.
class SelectionItem : public Engine::Component {
public:
    Engine::Node* Mark = nullptr;
    bool IsSelected = false;

    void OnCreate() override;
    void OnFrame() override;
    void Select() { IsSelected = true; }
    void UnSelect() { IsSelected = false; }
};

} // namespace Core::UI
