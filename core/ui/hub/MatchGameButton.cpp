/*
 * Looks up the scene loader once at creation and, when pressed, asks it for the match day; without
 * a loader the press does nothing.
 */
#include "core/ui/hub/MatchGameButton.h"

#include "core/career/GameDataController.h"
#include "core/navigation/SceneLoader.h"

namespace Core::UI {

void MatchGameButton::OnCreate() {
    gameDataController = Find<GameDataController>(true);
    sceneLoader = Find<SceneLoader>(true);
}

void MatchGameButton::GoToMatchDay() {
    if (sceneLoader) sceneLoader->LoadMatchDay();
}

} // namespace Core::UI
