#pragma once

#include "engine/Component.h"

namespace Engine {
class Button;
class Node;
} // namespace Engine

namespace Core::UI {

// Base of the home hub's section buttons: every frame the button is interactable exactly when IsInteractable,
// and its "new" badge shows exactly when it is interactable and not yet viewed.
class FlatButton : public Engine::Component {
public:
    Engine::Node* Notification = nullptr;

    void OnCreate() override;
    void OnFrame() override;
    virtual bool IsInteractable() { return true; }
    virtual bool IsViewed() { return true; }

protected:
    FlatButton() = default;
    Engine::Button* button = nullptr;
};

} // namespace Core::UI
