/*
 * Replaces at most one player per team in a call by giving the existing Player object a fresh name
 * and clearing his injury and send-off. The controllers found in OnCreate supply the teams and the
 * names, so it has to run first; without a teams controller the home and away entry points return
 * false. A banner that is free renews the player itself as part of its announcement; otherwise the
 * player is renewed directly.
 */
#include "core/simulation/SubstitutionController.h"

#include "core/competitions/PlayerNameController.h"
#include "core/simulation/SubstitutionBanner.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "engine/Log.h"

#include <algorithm>

namespace Core::Simulation {

void SubstitutionController::OnCreate() {
    playerNameController = Find<PlayerNameController>(true);
    teamsController = Find<TeamsController>(true);
}

void SubstitutionController::DoSubstitution() {
    SubstituteHomeTeam();
    SubstituteAwayTeam();
}

bool SubstitutionController::SubstituteHomeTeam() {
    return teamsController && DoSubstitution(teamsController->HomeTeam, HomeTeamPanel);
}

bool SubstitutionController::SubstituteAwayTeam() {
    return teamsController && DoSubstitution(teamsController->AwayTeam, AwayTeamPanel);
}

bool SubstitutionController::DoSubstitution(Team* team, SubstitutionBanner* panel) {
    if (!team) return false;
    // A sent-off player never stays on the court: the banner's three seconds hold back injured players only.
    bool sendOff =
        std::any_of(team->Players.begin(), team->Players.end(), [](const Player* p) { return p->IsDisqualified; });
    bool bannerShowing = panel && panel->IsActive();
    if (bannerShowing && !sendOff) return false;
    std::optional<std::string> inPlayer = GenerateInPlayer(team);
    if (!inPlayer || inPlayer->empty()) return false;
    Player* outPlayer = nullptr;
    for (Player* player : team->Players)
        if (player->IsDisqualified) {
            outPlayer = player;
            break;
        }
    // Injured players are looked at only if nobody is sent off: with one of each, this call renews
    // the sent-off player and the injured one waits for a later call.
    if (!outPlayer)
        for (Player* player : team->Players)
            if (player->IsInjured()) {
                outPlayer = player;
                break;
            }
    if (!outPlayer) return false;
    // A showing banner ignores Substitute, so a sent-off player is then renewed directly and the
    // banner keeps the earlier names. The same path serves a match without a banner.
    if (panel && !bannerShowing)
        panel->Substitute(outPlayer, *inPlayer);
    else
        ChangePlayerInfo(outPlayer, *inPlayer);
    return true;
}

void SubstitutionController::ChangePlayerInfo(Player* player, const std::string& newPlayerName) {
    player->Injury = InjuryKind::None;
    player->IsDisqualified = false;
    player->SetName(newPlayerName);
}

std::optional<std::string> SubstitutionController::GenerateInPlayer(Team* team) {
    std::vector<std::string> names;
    if (playerNameController && teamsController)
        names = playerNameController->GetUniquePlayerNames(team->Info.Key, *teamsController->GetGameInfo(),
                                                           teamsController->GetRegion(), 1);
    if (names.empty()) {
        Engine::Log::Error("Failed to get unique player name");
        return std::nullopt;
    }
    return names.front();
}

} // namespace Core::Simulation
