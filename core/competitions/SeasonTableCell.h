#pragma once

#include "engine/Component.h"

#include <string>

namespace Core {

// One cell of the season table: a text label on the cell's node.
class SeasonTableCell : public Engine::Component {
public:
    void SetText(const std::string& text);
    std::string GetText() const;
};

} // namespace Core
