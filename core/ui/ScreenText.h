#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {
class Node;
}

namespace Core {
enum class TeamColor : int32_t;
namespace Localization {
class LocalizationManager;
}
} // namespace Core

// Small text look-ups shared by the screens.
namespace Core::UI::ScreenText {

// The display name of a team key; a key the tables lack is shown as it stands (and logged by nobody else).
std::string TeamName(const Localization::LocalizationManager& localization, const std::optional<std::string>& team);
// The colour to tint a shirt or a glyph with.
Engine::Color TeamTint(TeamColor color);
// A node's text, if it has one (a missing element is a layout slip, not a reason to fail).
void SetText(Engine::Node* node, const std::string& text);

} // namespace Core::UI::ScreenText
