#include "core/simulation/teams/TeamsController.h"

#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/util/Percent.h"

namespace Core::Simulation {

Team* TeamsController::GetRandomTeam() const {
    return Percent::TakeChance(50) ? HomeTeam : AwayTeam;
}

Team* TeamsController::GetOpponentTeam(const Team* team) const {
    return team == HomeTeam ? AwayTeam : HomeTeam;
}

Team* TeamsController::GetOpponentTeam(const Player* player) const {
    return GetOpponentTeam(player->Team);
}

Team* TeamsController::GetTeamWithBall() const {
    return HomeTeam && HomeTeam->HasPossession() ? HomeTeam : AwayTeam;
}

std::shared_ptr<GameInfo> TeamsController::GetGameInfo() {
    if (gameInfo) return gameInfo;
    // Career store: its player's NextGameInfo becomes the match's record once the store lands here.
    gameInfo = FallbackGameInfo ? FallbackGameInfo : std::make_shared<GameInfo>();
    return gameInfo;
}

Region TeamsController::GetRegion() const {
    return FallbackRegion;
}

} // namespace Core::Simulation
