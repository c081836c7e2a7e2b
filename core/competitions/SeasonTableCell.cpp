/*
 * Writes and reads a cell's text through its node; with no node, writing does nothing and reading
 * gives an empty string.
 */
#include "core/competitions/SeasonTableCell.h"

#include "engine/Node.h"

namespace Core {

void SeasonTableCell::SetText(const std::string& text) {
    if (GetNode()) GetNode()->AddText().SetText(text);
}

std::string SeasonTableCell::GetText() const {
    const Engine::Text* text = GetNode() ? GetNode()->GetText() : nullptr;
    return text ? text->GetPlainText() : "";
}

} // namespace Core
