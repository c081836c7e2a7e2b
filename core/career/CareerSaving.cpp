/*
 * Saves the career on request and when the game goes to the background; SaveCareer accepts a null
 * store, so OnBackground passes its pointer on unchecked.
 */
#include "core/career/CareerSaving.h"

#include "core/career/GameDataController.h"

namespace Core {

bool SaveCareer(GameDataController* store) {
    if (!store || !store->Data || store->Data->IsDefault()) return false;
    return store->Save();
}

void CareerSaveOnSuspend::OnCreate() {
    if (!ClaimSingleton<CareerSaveOnSuspend>()) {
        Destroy();
        return;
    }
    store = Find<GameDataController>(true);
}

void CareerSaveOnSuspend::OnBackground() {
    SaveCareer(store);
}

} // namespace Core
