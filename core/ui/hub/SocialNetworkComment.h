#pragma once

#include "engine/Component.h"

namespace Engine {
class Node;
}

namespace Core::UI {

// One comment row of a post.
class SocialNetworkComment : public Engine::Component {
public:
    Engine::Node* Comment = nullptr;
};

} // namespace Core::UI
