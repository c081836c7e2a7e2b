/*
 * Fills one line-up row from a player, leaving out any part whose node is not set, and turns a
 * role into its localized label.
 */
#include "core/ui/match/PlayerInfo.h"

#include "core/localization/LocalizationManager.h"
#include "core/simulation/teams/Player.h"
#include "core/ui/ScreenText.h"
#include "core/util/Utils.h"
#include "engine/Node.h"
#include "engine/RichText.h"

#include <stdexcept>

namespace Core::UI {

void PlayerInfo::Set(const Simulation::Player& player, const Localization::LocalizationManager& localization) {
    if (Icon && Icon->GetImage()) Icon->GetImage()->sprite = Util::Utils::LoadSprite(player.AvatarPath);
    // Only the number carries colour markup. The name is escaped, so a bracket or tag in it can't
    // change how the rest of the line is drawn.
    ScreenText::SetText(PlayerName, Util::Utils::ToColor("#" + std::to_string(player.GetNumber()), NumberColor) + " " +
                                        Engine::EscapeMarkup(player.GetName()));
    ScreenText::SetText(Position, GetPositionText(player.Role, localization));
    if (SuperStarIcon) SuperStarIcon->SetActive(player.IsSuperStar);
}

std::string PlayerInfo::GetPositionText(Simulation::PlayerRole role,
                                        const Localization::LocalizationManager& localization) {
    switch (role) {
    case Simulation::PlayerRole::Forward:
        return localization.GetText("FW_LABEL");
    case Simulation::PlayerRole::Defender:
        return localization.GetText("DF_LABEL");
    case Simulation::PlayerRole::None:
        break;
    }
    // Reached for None and for a value outside the enum, so Set throws too, after the icon and
    // name have already been changed.
    throw std::out_of_range("role");
}

} // namespace Core::UI
