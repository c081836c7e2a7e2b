#pragma once

#include "engine/Component.h"

namespace Engine {
class Node;
}

namespace Core::UI {

// Base of the modal dialogs: Show opens the dialog's root, Ok and Cancel close it. When OkButton and
// CancelButton are set, the dialog wires their taps to Ok and Cancel itself (so a builder must not add them too).
class ConfirmationDialog : public Engine::Component {
public:
    Engine::Node* OverlayContent = nullptr;
    Engine::Node* OkButton = nullptr;
    Engine::Node* CancelButton = nullptr;

    void OnCreate() override;
    virtual void Show();
    virtual void Cancel();
    virtual void Ok();
    bool IsShown() const;
};

} // namespace Core::UI
