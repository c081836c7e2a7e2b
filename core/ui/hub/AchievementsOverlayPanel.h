#pragma once

#include "core/ui/OverlayCanvas.h"

#include <map>
#include <string>

namespace Core {
class GameDataController;
}

namespace Core::UI {

class AchievementItem;
class PageController;

// The thirteen achievements, locked or unlocked, and how many are unlocked.
class AchievementsOverlayPanel : public OverlayCanvas {
public:
    Engine::Node* TotalAchievements = nullptr;

    void OnCreate() override;
    void Show() override;
    AchievementItem* GetItem(const std::string& name) const;

private:
    GameDataController* gameDataController = nullptr;
    PageController* pages = nullptr;
    std::map<std::string, AchievementItem*> achievementItems;
};

} // namespace Core::UI
