#pragma once

#include "core/career/TeamColor.h"
#include "core/simulation/teams/TeamInfo.h"
#include "core/simulation/teams/TeamPlacement.h"
#include "core/simulation/teams/TeamStrategy.h"
#include "engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Core {
class PlayerNameController;
namespace Localization {
class LocalizationManager;
}
} // namespace Core

namespace Core::Simulation {

class Ball;
class Coach;
class Player;
class TeamsController;
class UsedPlayersData;

// One team of the match. The scene gives it its side, its five players (the first three defend, the last
// two attack), its coach and the home flag; the rest is set up from the game's record when the scene starts.
class Team : public Engine::Component {
public:
    static constexpr int AvatarFolderKinds = 22;
    static constexpr int MaxAvatarRedraws = 99;

    TeamPlacement Placement = TeamPlacement::Left;
    std::vector<Player*> Players;
    Simulation::Coach* Coach = nullptr;
    TeamColor Color = TeamColor::Black;
    bool IsHomeTeam = false;
    std::unique_ptr<TeamStrategy> Strategy;
    TeamInfo Info;

    Team();
    ~Team() override;

    void OnCreate() override;
    void OnSceneStart() override;
    // The team set-up: profile, colours, numbers, names, avatars and stars.
    void SetUp();

    // Some player holds the ball or has it in the air.
    bool HasPossession() const;
    // The first holder in list order; a ball in the air does not count.
    Player* GetPlayerWithBall() const;
    // Every player of the team loses the ball; with `possession` the target gets it, standing, and the other
    // team loses it too.
    void SetPossession(bool possession, Player* targetPlayer);
    void SetPossession(bool possession);
    bool HasInjuredPlayers() const;
    bool HasSuperStars() const;
    // The team's display name in its colour's markup; kept until the key, the colour or the language changes, as
    // every foul shows it several times.
    const std::string& GetColoredTeamName() const;
    // The team's display name (its key when no text table has it).
    std::string GetTeamName() const;
    TeamsController* GetTeamsController() const { return teamsController; }

    // Colour folder name of the avatars; a value outside the enumeration fails naming "color".
    static std::string GetTeamColor(TeamColor color);

private:
    std::string DrawAvatarFolder(const std::string& teamKey) const;
    std::string DrawAvatar(const std::string& teamKey);

    Ball* ball = nullptr;
    PlayerNameController* playerNameController = nullptr;
    TeamsController* teamsController = nullptr;
    UsedPlayersData* usedPlayersData = nullptr;
    Localization::LocalizationManager* localizationManager = nullptr;
    struct ColoredName {
        std::string Key;
        TeamColor Color = TeamColor::Black;
        const Localization::LocalizationManager* Texts = nullptr;
        int Language = -1;
        std::string Text;
    };
    mutable ColoredName coloredName;
};

} // namespace Core::Simulation
