#pragma once

#include "engine/Component.h"

#include <functional>

namespace Engine {
class Node;
}

namespace Core::UI {

// What the back key (Escape, the phone's back) does while its node is shown: press a control (a panel's close, a
// dialog's cancel), run an action, or, with neither, nothing, so that a panel that must be answered keeps the
// key from reaching what lies below it.
class BackTarget : public Engine::Component {
public:
    Engine::Node* Control = nullptr;
    std::function<void()> Action;
    // A screen's own way back: taken only when no shown panel or dialog takes the key.
    bool Fallback = false;

    // Whether it took the key.
    bool Take();
};

// Adds a back target to a node and returns it.
BackTarget* OnBack(Engine::Node* node, Engine::Node* control);
BackTarget* OnBack(Engine::Node* node, std::function<void()> action);
// Takes the back key and does nothing with it while the node is shown.
BackTarget* KeepBack(Engine::Node* node);
// The screen's way back when nothing shown above it takes the key.
BackTarget* OnBackFallback(Engine::Node* node, Engine::Node* control);
BackTarget* OnBackFallback(Engine::Node* node, std::function<void()> action);

// Gives each press of the back key to the topmost shown back target: the persistent layer before the scene, a later
// sibling before an earlier one, a child before its parent; the fallbacks only after all the others.
class BackKey : public Engine::Component {
public:
    void OnCreate() override;
    void OnFrame() override;

    // Hands one press to the targets as the frame does; false when none took it.
    static bool Dispatch(Engine::Runtime& runtime);
};

} // namespace Core::UI
