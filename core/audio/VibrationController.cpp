#include "core/audio/VibrationController.h"

#include "core/career/GameDataController.h"
#include "engine/Device.h"

namespace Core::Audio {

void VibrationController::OnCreate() {
    if (!ClaimSingleton<VibrationController>()) {
        Destroy();
        return;
    }
    careerStore = Find<GameDataController>(true);
}

bool VibrationController::IsVibrationOn() {
    // The store is persistent too, but a scene may create it after this controller.
    if (!careerStore) careerStore = Find<GameDataController>(true);
    if (!careerStore || !careerStore->Data || !careerStore->Data->Settings) return true;
    return careerStore->Data->Settings->Vibration;
}

void VibrationController::Vibrate() {
    if (IsVibrationOn()) Engine::Device::Vibrate(PulseMilliseconds);
}

} // namespace Core::Audio
