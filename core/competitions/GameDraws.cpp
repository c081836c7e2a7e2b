// The draws of the league and cup games the user does not referee, by the teams' ratings: the records'
// operations that need the competitions' team tables.
#include "core/career/ScoreScale.h"
#include "core/career/SeasonData.h"
#include "core/career/WorldCupData.h"
#include "core/competitions/TeamsManager.h"
#include "engine/Random.h"

namespace Core {

std::string SeasonData::SimulateWinner(const std::string& homeTeam, const std::string& awayTeam) {
    const int h = TeamsManager::GetTeamRating(homeTeam);
    const int a = TeamsManager::GetTeamRating(awayTeam);
    const int r = Engine::Random::Range(0, h + a);
    return h < r ? awayTeam : homeTeam;
}

std::pair<int32_t, int32_t> WorldCupData::SimulateGame(const std::string& firstTeam, const std::string& secondTeam) {
    // On the scale of the refereed games, so that the cup's results read alike.
    const int a = Engine::Random::Range(ScoreScale::WinnerMin, ScoreScale::WinnerMax);
    const int b = Engine::Random::Range(1, ScoreScale::MarginMax);
    const int c = TeamsManager::GetTeamRating(firstTeam);
    const int d = Engine::Random::Range(0, c + TeamsManager::GetTeamRating(secondTeam));
    if (c < d) return {a - b, a};
    return {a, a - b};
}

} // namespace Core
