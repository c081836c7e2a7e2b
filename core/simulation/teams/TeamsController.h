#pragma once

#include "core/career/GameInfo.h"
#include "core/career/Region.h"
#include "engine/Component.h"

#include <array>
#include <memory>

namespace Core {
struct GameData;
}

namespace Core::Simulation {

class Player;
class Team;

// The two teams of the match, which is which, and the record of the game being played.
class TeamsController : public Engine::Component {
public:
    Team* HomeTeam = nullptr;
    Team* AwayTeam = nullptr;
    // The game to play when no career is loaded (tests, tools, the scene opened on its own).
    std::shared_ptr<GameInfo> FallbackGameInfo;
    Region FallbackRegion = Region::America;

    // The home team with a 50 % chance (51 times in 101).
    Team* GetRandomTeam() const;
    std::array<Team*, 2> GetTeams() const { return {HomeTeam, AwayTeam}; }
    Team* GetOpponentTeam(const Team* team) const;
    Team* GetOpponentTeam(const Player* player) const;
    // The home team if it has possession, else the away team (also when nobody has the ball).
    Team* GetTeamWithBall() const;

    // The record of the game being played, taken once from the career; it stays the match's record after the
    // career's next game has been chosen.
    std::shared_ptr<GameInfo> GetGameInfo();
    Region GetRegion() const;

private:
    // The loaded career, if any.
    const GameData* Career() const;

    std::shared_ptr<GameInfo> gameInfo;
};

} // namespace Core::Simulation
