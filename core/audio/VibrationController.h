#pragma once

#include "engine/Component.h"

namespace Core {
class GameDataController;
}

namespace Core::Audio {

// One vibration pulse on a basket or a foul, when the career's vibration switch is on. Lives for the whole run.
class VibrationController : public Engine::Component {
public:
    static constexpr int PulseMilliseconds = 400;

    void OnCreate() override;
    void Vibrate();
    bool IsVibrationOn();

private:
    GameDataController* careerStore = nullptr;
};

} // namespace Core::Audio
