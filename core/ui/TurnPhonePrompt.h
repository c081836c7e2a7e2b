#pragma once

#include "engine/Component.h"

namespace Engine {
class Node;
}

namespace Core::UI {

// Over every scene while the window is taller than wide: a drawn phone turning and "Turn your phone sideways to
// play", instead of a game shrunk to a strip. The match pauses and the career is kept as when the game goes to the
// background; turning back shows the scene again (a match on its pause screen).
class TurnPhonePrompt : public Engine::Component {
public:
    void OnCreate() override;
    void OnFrame() override;

    Engine::Node* Layer = nullptr;
};

} // namespace Core::UI
