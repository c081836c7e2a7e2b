/*
 * Starts the stadium crowd with the match scene and hands MatchGoesOn to the AudioController,
 * which asks it on each frame while the crowd plays. A missing store, record, player, next game or
 * audio controller means silence without an error.
 */
#include "core/audio/SoundController.h"

#include "core/audio/AudioController.h"
#include "core/career/GameDataController.h"
#include "engine/Log.h"

namespace Core::Audio {

void SoundController::OnCreate() {
    gameDataController = Find<GameDataController>(true);
    audioController = Find<AudioController>(true);
}

void SoundController::OnSceneStart() {
    if (!gameDataController || !gameDataController->Data || !audioController) return;
    const auto& player = gameDataController->Data->Player;
    if (!player || !player->NextGameInfo || player->NextGameInfo->Type == GameType::Street) return;
    if (!MatchGoesOn) {
        Engine::Log::Error("SoundController: no match to follow, so no crowd");
        return;
    }
    audioController->PlayStadiumAmbience(true, MatchGoesOn);
}

} // namespace Core::Audio
