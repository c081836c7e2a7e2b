/*
 * Decides whether a team gets star players, by its predefined rating first and the match type
 * second. A rating of exactly 80 is not enough and goes on to the match type.
 */
#include "core/simulation/teams/SuperStars.h"

#include "core/competitions/TeamsManager.h"
#include "core/util/Percent.h"

namespace Core::Simulation::GameUtil {

namespace {
constexpr int StarRating = 80;
} // namespace

bool HasSuperStars(const GameInfo& info, Region region, const std::string& teamName) {
    int rating = 0;
    if (TeamsManager::TryGetPredefinedTeamRating(teamName, rating) && rating > StarRating) return true;
    switch (info.Type) {
    case GameType::WorldCup:
        return Percent::TakeChance(30);
    case GameType::Division1:
        // In Region::America the first test already succeeds, so no chance is drawn.
        return region == Region::America || Percent::TakeChance(15);
    default:
        return false;
    }
}

} // namespace Core::Simulation::GameUtil
