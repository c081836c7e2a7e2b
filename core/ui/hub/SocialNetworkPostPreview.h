#pragma once

#include "engine/Component.h"

#include <memory>

namespace Engine {
class Node;
}

namespace Core {
struct SocialNetworkPost;
}

namespace Core::UI {

// One post of the social network page, shown by its picture.
class SocialNetworkPostPreview : public Engine::Component {
public:
    Engine::Node* Image = nullptr;

    void Set(std::shared_ptr<SocialNetworkPost> post);
    // The preview's tap.
    void ShowPost();

private:
    std::shared_ptr<SocialNetworkPost> post;
};

} // namespace Core::UI
