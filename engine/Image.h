#pragma once

#include "engine/Math.h"
#include "engine/Resources.h"

namespace Engine {

// A picture, or without a sprite a filled (optionally rounded) rectangle in its colour.
struct Image {
    SpriteRef sprite;
    Color color = Color::Rgb(0xFFFFFF);
    bool preserveAspect = true;
    // A stretched picture on a node that fills a wider canvas (a backdrop): keeps the shape of the node's own
    // rectangle and covers the rest, cut at the far sides, instead of stretching along (a bar).
    bool cover = false;
    float cornerRadius = 0;
    // Horizontal fill from the left, 0 to 1 (progress bars).
    float fillAmount = 1;
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0;
};

} // namespace Engine
