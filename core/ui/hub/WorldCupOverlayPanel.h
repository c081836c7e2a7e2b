#pragma once

#include "core/ui/OverlayCanvas.h"

#include <vector>

namespace Core {
class GameDataController;
namespace Localization {
class LocalizationManager;
}
} // namespace Core

namespace Core::UI {

class PageController;
class WorldCupGroupObject;
class WorldCupPlayoffPairObject;

// The national-teams cup: both groups, then the semi-finals, the bronze game and the final as they are drawn.
class WorldCupOverlayPanel : public OverlayCanvas {
public:
    Engine::Node* Title = nullptr;
    WorldCupGroupObject* GroupA = nullptr;
    WorldCupGroupObject* GroupB = nullptr;
    std::vector<WorldCupPlayoffPairObject*> SemiFinal;
    WorldCupPlayoffPairObject* Bronze = nullptr;
    WorldCupPlayoffPairObject* Final = nullptr;
    Engine::Node* NoGamesLabel = nullptr; // shown while no knock-out game is drawn

    void OnCreate() override;
    void Show() override;

private:
    GameDataController* gameDataController = nullptr;
    Localization::LocalizationManager* localizationManager = nullptr;
    PageController* pages = nullptr;
};

} // namespace Core::UI
