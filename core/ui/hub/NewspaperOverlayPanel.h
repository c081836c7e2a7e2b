#pragma once

#include "core/ui/OverlayCanvas.h"

namespace Core {
class GameDataController;
namespace Localization {
class LocalizationManager;
}
} // namespace Core

namespace Core::UI {

// The newspaper: the newest article, with the "breaking news" banner popping up the first time it is read.
class NewspaperOverlayPanel : public OverlayCanvas {
public:
    static constexpr const char* PopupTrigger = "Activate";

    Engine::Node* Title = nullptr;
    Engine::Node* Content = nullptr;
    Engine::Node* BreakingNewsPopup = nullptr;

    void OnCreate() override;
    void Show() override;

private:
    GameDataController* gameDataController = nullptr;
    Localization::LocalizationManager* localizationManager = nullptr;
};

} // namespace Core::UI
