#pragma once

#include "core/career/PostKind.h"
#include "core/career/SocialNetworkPost.h"

#include <memory>
#include <optional>
#include <vector>

namespace Core {

struct GameData;
class PlayerNameSource;

// The referee's posts, oldest first. After every match at most one new post about the referee's life is
// published (two when the best-referee award comes with a plug for a sibling game); each kind once per career.
struct SocialNetworkData {
    using Comments = std::vector<std::shared_ptr<SocialNetworkPostComment>>;

    std::optional<std::vector<std::shared_ptr<SocialNetworkPost>>> Posts{std::in_place};
    bool IsViewed = true; // false while the newest post has not been seen

    // Runs the post generator; the network counts as viewed again when nothing was published.
    void TryGenerateNewPost(const GameData& data, const PlayerNameSource& names);
    void DoTryGenerateNewPost(const GameData& data, const PlayerNameSource& names);

    // 5 % to 15 % of the subscribers, or 1 to 49 when that comes to nothing.
    static int32_t GenerateLikes(int32_t subscribers);
    // 10 % to 30 % of the likes.
    static int32_t GenerateComments(int32_t likes);
    // Up to three comments from the pool of the post's kind and the referee's average rating, each by a random
    // person, in random order.
    static Comments GenerateTextComments(const GameData& data, int32_t comments, PostKind kind,
                                         const PlayerNameSource& names);
    bool HasPost(PostKind kind) const;

private:
    void Publish(PostKind kind, const char* caption, int32_t likes, int32_t comments, const GameData& data,
                 const PlayerNameSource& names);
};

} // namespace Core
