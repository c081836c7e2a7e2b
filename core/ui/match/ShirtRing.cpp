#include "core/ui/match/ShirtRing.h"

#include "core/ui/Palette.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"

#include <tuple>

namespace Core::UI {

void AddShirtRing(Engine::Node* shirt) {
    if (!shirt || !shirt->GetParent()) return;
    Engine::Node* parent = shirt->GetParent();
    const Engine::SpriteRef ring = Engine::Resources::LoadSprite("Sprites/Player Icons/Ring");
    // The outer band is the same silhouette a little larger, so each band is as wide as the ring's stroke.
    for (auto [name, scale, color] : {std::tuple{"ShirtRingOuter", 1.1f, Palette::ShirtRingOuter},
                                      std::tuple{"ShirtRingInner", 1.0f, Palette::ShirtRingInner}}) {
        Engine::Node* band = parent->AddChild(name);
        band->Anchor({0.5f, 0.5f}, shirt->position, shirt->size * scale);
        Engine::Image& image = band->AddImage();
        image.sprite = ring;
        image.color = color;
        band->SetSiblingIndex(shirt->GetSiblingIndex());
    }
}

} // namespace Core::UI
