/*
 * Fills a line-up panel from a team: Set removes the old rows, sorts the players by role and has
 * the row template build one row per player in that role's container. The rows made are
 * remembered, so that the next Set can destroy them.
 */
#include "core/ui/match/TeamInfoPanel.h"

#include "core/localization/LocalizationManager.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/ui/ScreenText.h"
#include "core/ui/match/PlayerInfo.h"
#include "engine/Node.h"

namespace Core::UI {

void TeamInfoPanel::OnCreate() {
    localizationManager = Find<Localization::LocalizationManager>(true);
}

void TeamInfoPanel::Set(const Simulation::Team& team) {
    // Nodes go first and the list is cleared after, since the pointers are needed to reach the
    // nodes.
    for (PlayerInfo* row : generatedPlayers)
        row->GetNode()->Destroy();
    generatedPlayers.clear();
    ScreenText::SetText(Title, team.GetColoredTeamName());
    std::vector<const Simulation::Player*> forwards, defenders;
    for (const Simulation::Player* player : team.Players) {
        if (!player) continue;
        // A player with neither of these two roles gets no row.
        if (player->Role == Simulation::PlayerRole::Forward) forwards.push_back(player);
        if (player->Role == Simulation::PlayerRole::Defender) defenders.push_back(player);
    }
    GenerateRowPlayers(forwards, Forwards);
    GenerateRowPlayers(defenders, Defenders);
}

void TeamInfoPanel::GenerateRowPlayers(const std::vector<const Simulation::Player*>& players, Engine::Node* container) {
    for (const Simulation::Player* player : players)
        if (PlayerInfo* row = GeneratePlayer(*player, container)) generatedPlayers.push_back(row);
}

PlayerInfo* TeamInfoPanel::GeneratePlayer(const Simulation::Player& player, Engine::Node* container) {
    // Without a template, container or texts the result is null, which GenerateRowPlayers leaves
    // out of the list.
    if (!PlayerRowTemplate || !container || !localizationManager) return nullptr;
    PlayerInfo* row = PlayerRowTemplate(container);
    row->Set(player, *localizationManager);
    return row;
}

} // namespace Core::UI
