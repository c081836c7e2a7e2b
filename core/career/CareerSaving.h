#pragma once

#include "engine/Background.h"
#include "engine/Component.h"

namespace Core {

class GameDataController;

// Writes the career after an action that changed it (a purchase, an answer, a choice, a setting). A record
// without a referee is never written: a first run leaves no save behind, and a career about to be replaced stays
// on disk until its successor is created. False when nothing was written.
bool SaveCareer(GameDataController* store);

// Keeps the career when the window closes or the system sends the game to the background or ends it.
class CareerSaveOnSuspend : public Engine::Component, public Engine::BackgroundListener {
public:
    void OnCreate() override;
    void OnBackground() override;

private:
    GameDataController* store = nullptr;
};

} // namespace Core
