#pragma once

#include "core/scenes/Scenes.h"
#include "core/ui/Style.h"

#include <string>

namespace Engine {
class Node;
class Scene;
} // namespace Engine

namespace Core {

// The frame of every screen's scene: its background picture under everything, the scene services, and at the end
// the loading indicator raised over all that the builder added.
SceneServices BeginScreenScene(Engine::Scene& scene, const std::string& background, float dim);
void FinishScreenScene(const SceneServices& services);

// The round back control at the top left of a screen; the back key presses it when no panel takes the key.
Engine::Node* AddBackButton(Engine::Node* parent);

// A dialog component on a dialog's parts; its own base wires the confirm and cancel controls.
template <class Dialog> Dialog* AttachDialog(const UI::Style::DialogParts& parts) {
    auto* dialog = parts.Root->template AddComponent<Dialog>();
    dialog->OverlayContent = parts.Root;
    dialog->OkButton = parts.Ok;
    dialog->CancelButton = parts.Cancel;
    return dialog;
}

} // namespace Core
