#pragma once

namespace Engine {

class Node;

// Scrolls its content child vertically (or horizontally) inside its own rectangle, which clips it.
struct ScrollView {
    Node* content = nullptr;
    bool vertical = true;
    float offset = 0;    // how far the content has moved, 0 = start
    float maxOffset = 0; // set by layout
};

} // namespace Engine
