#pragma once

#include <string>

namespace Core {

// The names already given out in the current match; the match scene's registry implements it, and the name
// lists find it so that nobody appears twice.
class PlayerNameRegistry {
public:
    virtual ~PlayerNameRegistry() = default;
    virtual bool IsNameUsed(const std::string& name) const = 0;
    virtual void UseName(const std::string& name) = 0;
};

} // namespace Core
