#pragma once

#include "engine/Math.h"

namespace Engine {

// Places the active children of its node in a column, a row or a grid, in child order.
struct LayoutGroup {
    enum class Kind { Vertical, Horizontal, Grid };
    Kind kind = Kind::Vertical;
    float spacing = 0;
    float paddingLeft = 0, paddingTop = 0, paddingRight = 0, paddingBottom = 0;
    Vec2 cellSize{100, 100};  // grid only
    bool stretchCross = true; // children fill the width of a column (or the height of a row)
    bool fitContent = false;  // the node grows along the main axis to hold its children
    bool center = false;      // centre the children along the main axis
};

} // namespace Engine
