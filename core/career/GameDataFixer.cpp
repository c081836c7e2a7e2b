/*
 * Repairs the loaded career once: the first frame fixes the record, then its shop if there is one,
 * and the component destroys itself.
 */
#include "core/career/GameDataFixer.h"

#include "core/career/GameDataController.h"

namespace Core {

void GameDataFixer::OnCreate() {
    gameDataController = Find<GameDataController>();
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
