#include "core/career/CareerSaving.h"

#include "core/career/GameDataController.h"
#include "engine/Runtime.h"

namespace Core {

bool SaveCareer(GameDataController* store) {
    if (!store || !store->Data || store->Data->IsDefault()) return false;
    return store->Save();
}

CareerSaveOnSuspend::~CareerSaveOnSuspend() {
    if (listener && Engine::Runtime::Exists()) Engine::Runtime::Get().RemoveSuspendListener(listener);
}

void CareerSaveOnSuspend::OnCreate() {
    if (!ClaimSingleton<CareerSaveOnSuspend>()) {
        Destroy();
        return;
    }
    store = Find<GameDataController>(true);
    listener = Engine::Runtime::Get().AddSuspendListener([this] { SaveCareer(store); });
}

} // namespace Core
