#include "core/career/SeasonData.h"

#include "engine/Clock.h"

namespace Core {

int32_t SeasonData::CurrentYear() {
    return Engine::Clock::Now().year;
}

void SeasonData::StartNewSeason(GameData&, LevelManager*) {
    // The league's teams (LevelManager::GetAllTeamsInLeague) are filled in by the season work.
    Year += 1;
    MatchDay = 1;
    TeamPoints.emplace();
    QuoterFinalSeries.reset();
    SemiFinalSeries.reset();
    FinalSeries.reset();
}

} // namespace Core
