#pragma once

#include "core/ui/Palette.h"
#include "engine/Math.h"

#include <string>

namespace Engine {
class Node;
}

namespace Core::UI {

class TextComponent;

// Small builders for the nodes that scenes are made of, in the game's look (shipped sprites where they exist,
// plain rounded rectangles otherwise).
namespace Widgets {

inline constexpr Engine::Color Navy = Palette::Navy;
inline constexpr Engine::Color PanelBlue = Palette::PanelBlue;
inline constexpr Engine::Color Accent = Palette::Orange;
inline constexpr Engine::Color LightText = Palette::Text;

// A full-size image: a sprite by path if it exists, otherwise a rectangle in the colour.
Engine::Node* Backdrop(Engine::Node* parent, const std::string& name, Engine::Color color,
                       const std::string& sprite = "");
// A label with fixed text at a rectangle (x, y from the parent's top left).
Engine::Node* Label(Engine::Node* parent, const std::string& name, const std::string& text, float fontSize,
                    Engine::Rect rect);
// A label that shows the localized text of a key; dynamic ones follow a change of language at once.
Engine::Node* LocalizedLabel(Engine::Node* parent, const std::string& name, const std::string& key, float fontSize,
                             Engine::Rect rect, bool dynamic = true);
// A button with a localized caption (a child "Label") and the click sound.
Engine::Node* Button(Engine::Node* parent, const std::string& name, const std::string& captionKey, Engine::Rect rect,
                     const std::string& sprite = "Sprites/UI/Buttons/Orange");

} // namespace Widgets

} // namespace Core::UI
