/*
 * Builds a captioned button as a small node tree: the face image, button and click sound sit on
 * the root, the label is its child.
 */
#include "core/ui/Widgets.h"

#include "core/ui/Palette.h"
#include "core/ui/Style.h"
#include "engine/Node.h"
#include "engine/Resources.h"

namespace Core::UI::Widgets {

Engine::Node* Button(Engine::Node* parent, const std::string& name, const std::string& captionKey, Engine::Rect rect,
                     const std::string& sprite) {
    Engine::Node* node = parent->AddChild(name);
    node->SetRect(rect.x, rect.y, rect.w, rect.h);
    auto& image = node->AddImage();
    // An empty or unknown path ends as a null sprite, which the colour choice below relies on.
    image.sprite =
        sprite.empty() || !Engine::Resources::HasSprite(sprite) ? nullptr : Engine::Resources::LoadSprite(sprite);
    image.color = image.sprite ? Palette::Untinted : Palette::Orange;
    image.preserveAspect = false;
    image.cornerRadius = 28;
    node->AddButton();
    Style::AddClickSound(node);
    // The caption may shrink from 42 to CompactFit of that, about 25, before it wraps or cuts.
    Engine::Node* label = Style::KeyLabel(node, "Label", captionKey, {0, 0, rect.w, rect.h}, 42, Palette::Navy,
                                          Engine::TextAlign::Center, Style::CompactFit);
    label->Stretch(12);
    label->GetText()->bold = true;
    return node;
}

} // namespace Core::UI::Widgets
