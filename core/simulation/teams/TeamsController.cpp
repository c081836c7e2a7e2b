/*
 * Tells the two teams apart and supplies the record and region of the game being played. The
 * record is settled by the first request and shared by later callers, while the region is read
 * afresh each time.
 */
#include "core/simulation/teams/TeamsController.h"

#include "core/career/GameDataController.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/util/Utils.h"

namespace Core::Simulation {

Team* TeamsController::GetRandomTeam() const {
    // An even draw: a chance of 50 would win 51 times in 101 and favour the home team.
    return Util::Utils::TakeRandom({HomeTeam, AwayTeam});
}

Team* TeamsController::GetOpponentTeam(const Team* team) const {
    // Anything other than the home team, null included, gets the home team as its opponent.
    return team == HomeTeam ? AwayTeam : HomeTeam;
}

Team* TeamsController::GetOpponentTeam(const Player* player) const {
    // Relies on player->Team, which Team::SetUp fills in.
    return GetOpponentTeam(player->Team);
}

Team* TeamsController::GetTeamWithBall() const {
    return HomeTeam && HomeTeam->HasPossession() ? HomeTeam : AwayTeam;
}

std::shared_ptr<GameInfo> TeamsController::GetGameInfo() {
    if (gameInfo) return gameInfo;
    // The career's next game comes first, then the fallback, then a default record, so the result
    // is not null.
    if (const GameData* career = Career(); career && career->Player->NextGameInfo) {
        gameInfo = career->Player->NextGameInfo;
        return gameInfo;
    }
    gameInfo = FallbackGameInfo ? FallbackGameInfo : std::make_shared<GameInfo>();
    return gameInfo;
}

Region TeamsController::GetRegion() const {
    const GameData* career = Career();
    return career ? career->Player->Region : FallbackRegion;
}

const GameData* TeamsController::Career() const {
    const auto* store = Find<GameDataController>(true);
    // Default data counts as no career, which sends callers to the fallback values.
    if (!store || !store->Data || store->Data->IsDefault()) return nullptr;
    return store->Data.get();
}

} // namespace Core::Simulation
