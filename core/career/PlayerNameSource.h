#pragma once

#include <string>

namespace Core {

// Draws the name of someone around the referee (a commenter, a reporter); the name lists implement it.
class PlayerNameSource {
public:
    virtual ~PlayerNameSource() = default;
    virtual std::string GetRandomPlayerName() const = 0;
};

} // namespace Core
