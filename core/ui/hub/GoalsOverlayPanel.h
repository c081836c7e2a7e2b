#pragma once

#include "core/ui/OverlayCanvas.h"

#include <string>

namespace Core {
class GameDataController;
class LevelManager;
struct LevelInfo;
namespace Localization {
class LocalizationManager;
}
} // namespace Core

namespace Core::UI {

class PageController;

// The goals: the level's description and the points still to collect (or the note that this is the top level),
// and on the next page the points that each kind of decision earns or costs at this level.
class GoalsOverlayPanel : public OverlayCanvas {
public:
    Engine::Node* LevelDescriptionLabel = nullptr;
    Engine::Node* NextLevelPointsLabel = nullptr;
    Engine::Node* NextLevelPointsSlider = nullptr;
    Engine::Node* NextLevelPanel = nullptr;
    Engine::Node* HighestLevelPanel = nullptr;
    Engine::Node* FoulDescription = nullptr;
    Engine::Node* PersonalFoulDescription = nullptr;
    Engine::Node* TechnicalFoulDescription = nullptr;
    Engine::Node* DisqualifyingFoulDescription = nullptr;

    void OnCreate() override;
    void Show() override;

    // "<color=#FF6B6B>-5</color>" for a loss, "<color=green>+3</color>" for a gain or nothing.
    static std::string FormatPoints(int points);

private:
    void FillRules(const LevelInfo& level);

    GameDataController* gameDataController = nullptr;
    Localization::LocalizationManager* localizationManager = nullptr;
    LevelManager* levelManager = nullptr;
    PageController* pages = nullptr;
};

} // namespace Core::UI
