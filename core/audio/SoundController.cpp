#include "core/audio/SoundController.h"

#include "core/audio/AudioController.h"
#include "core/career/GameDataController.h"
#include "core/simulation/GameStatus.h"

namespace Core::Audio {

void SoundController::OnCreate() {
    gameDataController = Find<GameDataController>(true);
    audioController = Find<AudioController>(true);
    gameStatus = Find<Simulation::GameStatus>(true);
}

void SoundController::OnSceneStart() {
    if (!gameDataController || !gameDataController->Data || !audioController || !gameStatus) return;
    const auto& player = gameDataController->Data->Player;
    if (!player || !player->NextGameInfo || player->NextGameInfo->Type == GameType::Street) return;
    Simulation::GameStatus* status = gameStatus;
    audioController->PlayStadiumAmbience(true, [status] { return !status->GameFinished; });
}

} // namespace Core::Audio
