#pragma once

#include "engine/Component.h"

namespace Engine {
class Node;
}

namespace Core::UI {

// Base of every overlay panel: Show and Hide switch the panel's root on and off. Overrides of Show and Hide end
// by calling the base unless their panel says otherwise.
class OverlayCanvas : public Engine::Component {
public:
    Engine::Node* Overlay = nullptr;

    virtual void Show();
    virtual void Hide();
    bool IsActive() const;
};

} // namespace Core::UI
