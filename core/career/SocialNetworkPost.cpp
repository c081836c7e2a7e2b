/*
 * Turns a post's kind into its picture: a switch gives a fixed resource path, and the instance
 * method loads the sprite found there. The path lookup is static and loads nothing, so it can be
 * used with a bare kind and no post.
 */
#include "core/career/SocialNetworkPost.h"

#include "core/util/Utils.h"

#include <stdexcept>

namespace Core {

// The post keeps no sprite of its own, so every call goes through LoadSprite again and follows the
// current Kind.
Engine::SpriteRef SocialNetworkPost::GetSprite() const {
    return Util::Utils::LoadSprite(GetSpritePath(Kind));
}

// The switch has no default label, so a compiler can warn when a kind lacks a case. Add the path
// here together with a new kind.
std::string SocialNetworkPost::GetSpritePath(PostKind kind) {
    switch (kind) {
    case PostKind::DEBUT:
        return "Sprites/Basketball/Court Background/Street/4/4";
    case PostKind::NIGHT_CAMP:
        return "Sprites/Social Network Content/Night Camp/Night Camp";
    case PostKind::TRIP:
        return "Sprites/Social Network Content/Trip/Trip";
    case PostKind::READY_FOR_GAME:
        return "Sprites/Basketball/Images/Dress Room/Dress Room";
    case PostKind::TOLVAMI_GAME:
        return "Our Game Icons/TolvamiWide";
    case PostKind::ZANBERO_GAME:
        return "Our Game Icons/ZanberoWide";
    case PostKind::BLOGGER:
        return "Sprites/Social Network Content/Blog/Blog";
    case PostKind::YACHT:
        return "Sprites/Social Network Content/Yacht/Yacht";
    case PostKind::STOCKS:
        return "Sprites/Social Network Content/Stocks/Stocks";
    case PostKind::APPARTMENT:
        return "Sprites/Social Network Content/Room/Room";
    case PostKind::SKY:
        return "Sprites/Social Network Content/Sky/Sky";
    case PostKind::BICYCLE:
        return "Sprites/Social Network Content/Bicycle/Bicycle";
    case PostKind::HOUSE:
        return "Sprites/Social Network Content/House/House";
    case PostKind::MOUNTAIN:
        return "Sprites/Social Network Content/Mountain/Mountain";
    case PostKind::FINAL:
        return "Sprites/Basketball/Court Background/League 1/18/18 Clean";
    case PostKind::ISLAND:
        return "Sprites/Social Network Content/Island/Island";
    case PostKind::VIDEOGAME:
        return "Sprites/Social Network Content/Videogame/Videogame";
    case PostKind::AWARD:
        return "Sprites/Basketball/Images/Award/Award";
    case PostKind::BEST_REFEREE_AWARD:
        return "Sprites/Basketball/Images/Cup/Cup";
    }
    // Reached only by a value that matches no case, such as an unknown number cast to PostKind.
    throw std::out_of_range("kind");
}

} // namespace Core
