#pragma once

#include "engine/Component.h"

namespace Core {
class GameDataController;
class SceneLoader;
} // namespace Core

namespace Core::UI {

// The hub's match control: on to the next game.
class MatchGameButton : public Engine::Component {
public:
    void OnCreate() override;
    void GoToMatchDay();

private:
    GameDataController* gameDataController = nullptr;
    SceneLoader* sceneLoader = nullptr;
};

} // namespace Core::UI
