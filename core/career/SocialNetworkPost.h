#pragma once

#include "core/career/PostKind.h"
#include "core/career/SocialNetworkPostComment.h"
#include "engine/Resources.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Core {

struct SocialNetworkPost {
    PostKind Kind = PostKind::DEBUT;
    std::optional<std::string> Text; // text key of the caption
    int32_t Likes = 0;
    int32_t TotalComments = 0;
    // A fixed-length array in the save; a comment may appear in several posts.
    std::optional<std::vector<std::shared_ptr<SocialNetworkPostComment>>> Comments;

    // The picture of the post's kind.
    Engine::SpriteRef GetSprite() const;
    // The picture's resource path; a kind outside the enumeration throws std::out_of_range naming "kind".
    static std::string GetSpritePath(PostKind kind);
};

} // namespace Core
