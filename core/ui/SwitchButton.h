#pragma once

#include "engine/Component.h"

namespace Engine {
class Node;
}

namespace Core::UI {

// An on/off switch: On shows exactly while IsOn, Off otherwise. The switch's control calls InvertState (and a
// screen that saves the state does so after it, in the same handler).
class SwitchButton : public Engine::Component {
public:
    bool IsOn = false;
    Engine::Node* On = nullptr;
    Engine::Node* Off = nullptr;

    void OnSceneStart() override { UpdateUI(); }
    void OnFrame() override { UpdateUI(); }
    void InvertState();
    void UpdateUI();
};

} // namespace Core::UI
