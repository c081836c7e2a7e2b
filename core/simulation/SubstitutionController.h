#pragma once

#include "engine/Component.h"

#include <optional>
#include <string>

namespace Core {
class PlayerNameController;
}

namespace Core::Simulation {

class Player;
class SubstitutionBanner;
class Team;
class TeamsController;

// Renews sent-off and injured players at a stoppage: at most one per team, a sent-off player before an
// injured one. There is no bench: the same player object takes a new name.
class SubstitutionController : public Engine::Component {
public:
    // The teams' banners (scene settings; a match without a screen has none).
    SubstitutionBanner* HomeTeamPanel = nullptr;
    SubstitutionBanner* AwayTeamPanel = nullptr;

    void OnCreate() override;

    void DoSubstitution();
    bool SubstituteHomeTeam();
    bool SubstituteAwayTeam();
    bool DoSubstitution(Team* team, SubstitutionBanner* panel);
    // A new unique name for the team, reserved in the match's registry even if nobody takes it.
    std::optional<std::string> GenerateInPlayer(Team* team);
    // The same player object becomes the new player: healed, no longer sent off, with the new name.
    static void ChangePlayerInfo(Player* player, const std::string& newPlayerName);

private:
    PlayerNameController* playerNameController = nullptr;
    TeamsController* teamsController = nullptr;
};

} // namespace Core::Simulation
