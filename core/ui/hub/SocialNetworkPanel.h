#pragma once

#include "core/ui/OverlayCanvas.h"

#include <functional>
#include <memory>
#include <vector>

namespace Core {
class GameDataController;
struct SocialNetworkPost;
} // namespace Core

namespace Core::UI {

class SocialNetworkPostDialog;
class SocialNetworkPostPreview;

// The referee's social network page: picture, subscribers and posts, and the posts' pictures newest first.
class SocialNetworkPanel : public OverlayCanvas {
public:
    Engine::Node* Posts = nullptr;
    Engine::Node* PostsContent = nullptr;
    Engine::Node* NoPostsTitle = nullptr;
    Engine::Node* Icon = nullptr;
    Engine::Node* SubscribersValue = nullptr;
    Engine::Node* PostsValue = nullptr;
    // The referee's name beside the picture (a plain label: the name shows as typed).
    Engine::Node* PlayerNameLabel = nullptr;
    std::function<SocialNetworkPostPreview*(Engine::Node* parent)> PreviewTemplate;

    void OnCreate() override;
    void OnSceneStart() override;
    void Show() override;

    // A preview's tap: the post in its dialog.
    void ShowPost(const std::shared_ptr<SocialNetworkPost>& post);
    const std::vector<SocialNetworkPostPreview*>& Previews() const { return previews; }

private:
    GameDataController* gameDataController = nullptr;
    SocialNetworkPostDialog* postDialog = nullptr;
    std::vector<SocialNetworkPostPreview*> previews;
};

} // namespace Core::UI
