#pragma once

#include "engine/Component.h"

namespace Core {

class GameDataController;
class LevelManager;

// Repairs, once on its first frame, a record written by an earlier build, then removes itself. The store's load
// already makes the same repair, so this normally finds nothing to do.
class GameDataFixer : public Engine::Component {
public:
    void OnCreate() override;
    void OnFrame() override;

private:
    GameDataController* gameDataController = nullptr;
    LevelManager* levelManager = nullptr;
    bool isFixed = false;
};

} // namespace Core
