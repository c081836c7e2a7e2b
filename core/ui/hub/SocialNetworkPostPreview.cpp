/*
 * Shows a post by its picture and passes a tap, with the post it holds, to the social network
 * panel, which opens the dialog.
 */
#include "core/ui/hub/SocialNetworkPostPreview.h"

#include "core/career/SocialNetworkPost.h"
#include "core/ui/hub/SocialNetworkPanel.h"
#include "engine/Node.h"

namespace Core::UI {

void SocialNetworkPostPreview::Set(std::shared_ptr<SocialNetworkPost> value) {
    post = std::move(value);
    // A null post is stored too, but the old picture stays.
    if (post && Image && Image->GetImage()) Image->GetImage()->sprite = post->GetSprite();
}

void SocialNetworkPostPreview::ShowPost() {
    if (auto* panel = Find<SocialNetworkPanel>(true)) panel->ShowPost(post);
}

} // namespace Core::UI
