/*
 * Routes one press of the back key to at most one target. When the runtime reports a press,
 * Dispatch walks the node trees depth first, once for ordinary targets and once for fallbacks, and
 * runs the winner's Take inside the runtime's guard. The OnBack helpers only attach components;
 * the walk finds them by type, so there is no separate list of targets to keep up to date.
 */
#include "core/ui/BackKey.h"

#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Runtime.h"

#include <utility>

namespace Core::UI {

bool BackTarget::Take() {
    // Control wins when both it and Action are set. A control that is hidden or not interactable
    // gets no click, yet the press still counts as taken.
    if (Control) {
        Engine::Button* button = Control->GetButton();
        if (button && button->interactable && Control->IsActiveInHierarchy()) button->Click();
        return true;
    }
    if (Action) Action();
    return true;
}

BackTarget* OnBack(Engine::Node* node, Engine::Node* control) {
    auto* target = node->AddComponent<BackTarget>();
    target->Control = control;
    return target;
}

BackTarget* OnBack(Engine::Node* node, std::function<void()> action) {
    auto* target = node->AddComponent<BackTarget>();
    target->Action = std::move(action);
    return target;
}

BackTarget* KeepBack(Engine::Node* node) {
    return node->AddComponent<BackTarget>();
}

BackTarget* OnBackFallback(Engine::Node* node, Engine::Node* control) {
    BackTarget* target = OnBack(node, control);
    target->Fallback = true;
    return target;
}

BackTarget* OnBackFallback(Engine::Node* node, std::function<void()> action) {
    BackTarget* target = OnBack(node, std::move(action));
    target->Fallback = true;
    return target;
}

namespace {

// The topmost shown target of the kind asked for, in drawing order reversed.
BackTarget* Topmost(const Engine::Node* node, bool fallback) {
    // An inactive node ends the walk for its whole subtree. A null node, such as a missing scene
    // root, counts as having no target.
    if (!node || !node->IsActiveInHierarchy()) return nullptr;
    const auto& children = node->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (BackTarget* target = Topmost(it->get(), fallback)) return target;
    for (const auto& component : node->GetComponents())
        if (auto* target = dynamic_cast<BackTarget*>(component.get());
            target && target->enabled && !target->IsDestroyed() && target->Fallback == fallback)
            return target;
    return nullptr;
}

} // namespace

void BackKey::OnCreate() {
    // A component that cannot claim the singleton destroys itself, since two of them would
    // dispatch the same press twice.
    if (!ClaimSingleton<BackKey>()) Destroy();
}

void BackKey::OnFrame() {
    if (Engine::Runtime::Exists() && Engine::Runtime::Get().BackPressed()) Dispatch(Engine::Runtime::Get());
}

bool BackKey::Dispatch(Engine::Runtime& runtime) {
    const Engine::Node* scene = runtime.GetScene() ? runtime.GetScene()->Root() : nullptr;
    // The kind is the outer loop, so an ordinary target in the scene beats a fallback on the
    // persistent layer.
    for (bool fallback : {false, true})
        for (const Engine::Node* layer : {static_cast<const Engine::Node*>(runtime.PersistentRoot()), scene})
            if (BackTarget* target = Topmost(layer, fallback)) {
                runtime.Guard("the back key on " + target->GetNode()->GetPath(), [target] { target->Take(); });
                return true;
            }
    return false;
}

} // namespace Core::UI
