#pragma once

#include "core/ui/OverlayCanvas.h"

namespace Core {
class GameDataController;
namespace Localization {
class LocalizationManager;
}
} // namespace Core

namespace Core::UI {

class PageController;

// The shop: the money available and the catalogue over several pages.
class ShopOverlayPanel : public OverlayCanvas {
public:
    Engine::Node* MoneyAvailableLabel = nullptr;

    void OnCreate() override;
    void OnFrame() override;
    void Show() override;
    void Hide() override;

private:
    void UpdateMoney();

    GameDataController* gameDataController = nullptr;
    Localization::LocalizationManager* localizationManager = nullptr;
    PageController* pages = nullptr;
};

} // namespace Core::UI
