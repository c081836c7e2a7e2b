#include "core/simulation/teams/TeamsController.h"

#include "core/career/GameDataController.h"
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

namespace {
const PlayerData* Referee(const GameDataController* store) {
    return store && store->Data ? store->Data->Player.get() : nullptr;
}
} // namespace

std::shared_ptr<GameInfo> TeamsController::GetGameInfo() {
    if (gameInfo) return gameInfo;
    // A career without a next game (none created yet) plays the scene's game.
    const PlayerData* referee = Referee(Find<GameDataController>(true));
    if (referee && referee->NextGameInfo && referee->NextGameInfo->HomeTeam && referee->NextGameInfo->AwayTeam)
        gameInfo = referee->NextGameInfo;
    else
        gameInfo = FallbackGameInfo ? FallbackGameInfo : std::make_shared<GameInfo>();
    return gameInfo;
}

Region TeamsController::GetRegion() const {
    const PlayerData* referee = Referee(Find<GameDataController>(true));
    return referee ? referee->Region : FallbackRegion;
}

} // namespace Core::Simulation
