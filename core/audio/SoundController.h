#pragma once

#include "engine/Component.h"

namespace Core {
class GameDataController;
namespace Simulation {
class GameStatus;
}
} // namespace Core

namespace Core::Audio {

class AudioController;

// The crowd of the match scene: league and cup matches start the stadium ambience, which stops by itself at the
// final whistle. Street matches have no crowd.
class SoundController : public Engine::Component {
public:
    void OnCreate() override;
    void OnSceneStart() override;

private:
    GameDataController* gameDataController = nullptr;
    AudioController* audioController = nullptr;
    Simulation::GameStatus* gameStatus = nullptr;
};

} // namespace Core::Audio
