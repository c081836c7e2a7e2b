#pragma once

#include "engine/Component.h"

#include <functional>

namespace Core {
class GameDataController;
} // namespace Core

namespace Core::Audio {

class AudioController;

// The crowd of the match scene: league and cup matches start the stadium ambience, which stops by itself once
// the match no longer goes on. Street matches have no crowd.
class SoundController : public Engine::Component {
public:
    // Set by the scene that holds the match, before it starts: true until the final whistle.
    std::function<bool()> MatchGoesOn;

    void OnCreate() override;
    void OnSceneStart() override;

private:
    GameDataController* gameDataController = nullptr;
    AudioController* audioController = nullptr;
};

} // namespace Core::Audio
