/*
 * Turns game values into what a screen can draw: team keys into names, team colours into tints.
 * Each helper has a fallback instead of failing.
 */
#include "core/ui/ScreenText.h"

#include "core/career/TeamColor.h"
#include "core/localization/LocalizationManager.h"
#include "core/ui/Palette.h"
#include "core/util/TextUtils.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace Core::UI::ScreenText {

std::string TeamName(const Localization::LocalizationManager& localization, const std::optional<std::string>& team) {
    // An absent team and an empty key both show a question mark, without logging.
    if (!team || team->empty()) return "?";
    if (localization.HasText(*team)) return localization.GetText(*team);
    Engine::Log::Error("No display name for the team key " + *team);
    return *team;
}

Engine::Color TeamTint(TeamColor color) {
    // Markup that does not parse gives white.
    return Engine::ParseColor(GetTeamColorMarkup(color)).value_or(Palette::White);
}

void SetText(Engine::Node* node, const std::string& text) {
    if (node && node->GetText()) node->GetText()->SetText(text);
}

} // namespace Core::UI::ScreenText
