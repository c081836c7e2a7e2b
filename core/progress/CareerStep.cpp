#include "core/progress/CareerStep.h"

#include "core/career/GameData.h"
#include "core/career/MatchResult.h"
#include "core/progress/GameDataUtil.h"
#include "core/progress/LevelManager.h"
#include "engine/Random.h"

#include <stdexcept>

namespace Core {

void CareerStep::RecordResult(GameData& data, const MatchResult& matchResult, const GameInfo& gameInfo) {
    if (GameDataUtil::IsSeasonGame(gameInfo.Type)) {
        if (!data.Season) throw std::logic_error("The career has no season");
        const int32_t roundsToSimulate =
            data.Season->IsRegularChampionshipCompleted() ? Engine::Random::Range(1, 4) : Engine::Random::Range(1, 8);
        data.Season->SimulateSeasonGame(matchResult, gameInfo, roundsToSimulate);
    } else if (gameInfo.Type == GameType::WorldCup) {
        if (!data.WorldCup) throw std::logic_error("The career has no cup");
        data.WorldCup->SimulateRound(matchResult, gameInfo);
    }
}

CareerStepResult CareerStep::Apply(GameData& data, LevelManager* levelManager) {
    if (data.IsLevelDown()) {
        // The final's points count before its result does: a referee who has just decided the cup final has
        // reached the career's goal and keeps the top level.
        if (!data.IsGameFinished()) {
            data.LevelDown(levelManager);
            return CareerStepResult::NextGame;
        }
        data.Player->Points = 0;
    }
    if (data.Season && data.Season->IsSeasonCompleted()) {
        if (data.Achievements && data.Achievements->CompleteSeason)
            data.Achievements->CompleteSeason->IsUnlocked = true;
        if (data.IsLevelUp(levelManager)) {
            data.LevelUp(levelManager);
        } else {
            data.Season->StartNewSeason(data, levelManager);
            if (!data.WorldCup) data.WorldCup = std::make_shared<WorldCupData>();
            data.WorldCup->StartWorldCup(data.Season->Year);
        }
        return CareerStepResult::NextGame;
    }
    return data.IsLevelUp(levelManager) ? CareerStepResult::LevelUpOffer : CareerStepResult::NextGame;
}

void CareerStep::TakeLevelUp(GameData& data, LevelManager* levelManager) {
    data.LevelUp(levelManager);
}

void CareerStep::ContinueCurrentSeason(GameData&) {
    // Nothing changes: the points stay at the goal and the offer returns after the next match.
}

} // namespace Core
