#pragma once

#include "core/scenes/Scenes.h"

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

// The round back control at the top left of a screen.
Engine::Node* AddBackButton(Engine::Node* parent);

} // namespace Core
