#pragma once

#include <optional>
#include <string>

namespace Core {

struct SocialNetworkPostComment {
    std::optional<std::string> NickName; // a person's full name; the screen makes the nickname
    std::optional<std::string> Text;     // text key

    SocialNetworkPostComment() = default;
    SocialNetworkPostComment(std::optional<std::string> nickName, std::optional<std::string> text)
        : NickName(std::move(nickName)), Text(std::move(text)) {}
};

} // namespace Core
