// The winner banner's query of the match helpers, answered from the season and the cup.
#include "core/career/GameData.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/GameUtil.h"

namespace Core::Simulation::GameUtil {

std::optional<std::string> TryGetTournamentWinner(const GameInfo& info, const GameStatus& gameStatus,
                                                  const GameData& gameData) {
    if (info.Type == GameType::WorldCup && gameData.WorldCup && gameData.WorldCup->IsCompleted())
        return (gameStatus.HomeTeamGoals > gameStatus.AwayTeamGoals ? info.HomeTeam : info.AwayTeam).value_or("");
    if (gameData.Season && gameData.Season->IsSeasonCompleted()) return gameData.Season->FinalSeries->GetWinner();
    return std::nullopt;
}

} // namespace Core::Simulation::GameUtil
