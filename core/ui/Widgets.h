#pragma once

#include "engine/Math.h"

#include <string>

namespace Engine {
class Node;
}

namespace Core::UI::Widgets {

// A button with a localized caption (a child "Label") across its face and the click sound: the face is the sprite
// by path where it exists, otherwise an orange rounded rectangle.
Engine::Node* Button(Engine::Node* parent, const std::string& name, const std::string& captionKey, Engine::Rect rect,
                     const std::string& sprite = "Sprites/UI/Buttons/Orange");

} // namespace Core::UI::Widgets
