/*
 * Names the team that took the title, or nothing while the competition is still running. The World
 * Cup is checked first and decided by this match's score; a completed season takes the winner of
 * its final series.
 */
#include "core/competitions/TournamentWinner.h"

#include "core/career/GameData.h"
#include "core/career/MatchResult.h"

namespace Core {

std::optional<std::string> TryGetTournamentWinner(const GameInfo& info, const MatchResult& matchResult,
                                                  const GameData& gameData) {
    if (info.Type == GameType::WorldCup && gameData.WorldCup && gameData.WorldCup->IsCompleted())
        return (matchResult.HomeTeamGoals > matchResult.AwayTeamGoals ? info.HomeTeam : info.AwayTeam).value_or("");
    if (gameData.Season && gameData.Season->IsSeasonCompleted()) return gameData.Season->FinalSeries->GetWinner();
    return std::nullopt;
}

} // namespace Core
