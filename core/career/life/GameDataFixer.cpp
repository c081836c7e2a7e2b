/*
 * On the first frame, repairs the loaded record and then its shop, where they exist, and destroys
 * the component even when there was nothing to repair.
 */
#include "core/career/life/GameDataFixer.h"

#include "core/career/GameDataController.h"
#include "core/progress/LevelManager.h"

namespace Core {

void GameDataFixer::OnCreate() {
    gameDataController = Find<GameDataController>();
    levelManager = Find<LevelManager>();
}

void GameDataFixer::OnFrame() {
    if (isFixed) return;
    isFixed = true;
    if (gameDataController && gameDataController->Data) {
        auto& data = *gameDataController->Data;
        data.Fix(levelManager);
        if (data.Shop) data.Shop->Fix();
    }
    Destroy();
}

} // namespace Core
