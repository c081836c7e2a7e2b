#pragma once

#include "engine/Math.h"
#include "engine/Platform.h"

#include <vector>

namespace Engine {

class Node;
class Runtime;

// Delivers a frame's input: taps to the topmost button, input field, link label or modal node under the
// pointer (the persistent root lies over the scene), scrolls to the scroll view under it, typed text to the
// focused field. While a scene change is pending the old scene takes no input.
class InputDispatch {
public:
    explicit InputDispatch(Runtime& runtime) : runtime(runtime) {}

    void Inject(InputEvent event) { injected.push_back(std::move(event)); }
    // The platform's events, then the injected ones, in order.
    void Dispatch(Platform& platform);
    bool BackPressed() const { return backPressed; }
    Node* HitTest(Vec2 point);
    Node* Focused() const { return focused; }
    // Drops the focus when the focused field lies in this subtree (it is going away).
    void ForgetFocusIn(const Node* subtree);

private:
    void Tap(Vec2 point);
    void TapOn(Node* hit, Vec2 point);
    // Typed text, a backspace or the end of editing, for the focused field.
    void Edit(const InputEvent& event);
    void Scroll(Vec2 point, float amount);
    void Focus(Node* node);

    Runtime& runtime;
    std::vector<InputEvent> injected;
    std::vector<InputEvent> events;
    Node* focused = nullptr;
    bool backPressed = false;
};

} // namespace Engine
