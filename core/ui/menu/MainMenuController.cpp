#include "core/ui/menu/MainMenuController.h"

#include "core/career/GameDataController.h"
#include "core/navigation/SceneLoader.h"
#include "core/ui/ConfirmationDialog.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace Core::UI {

void MainMenuController::OnCreate() {
    gameDataController = Find<GameDataController>(true);
    sceneLoader = Find<SceneLoader>(true);
}

void MainMenuController::OnSceneStart() {
    isGameDataExist = gameDataController && gameDataController->Exist();
}

void MainMenuController::OnFrame() {
    if (ContinueButton && ContinueButton->GetButton()) ContinueButton->GetButton()->interactable = CanContinue();
}

bool MainMenuController::CanContinue() const {
    return isGameDataExist && gameDataController && gameDataController->Data && !gameDataController->Data->IsDefault();
}

void MainMenuController::StartNewGame() {
    if (isGameDataExist && NewGameConfirmationDialog) {
        NewGameConfirmationDialog->Show();
        return;
    }
    ResetGame();
    if (sceneLoader) sceneLoader->LoadPlayerCreation();
}

void MainMenuController::AcceptNewGame() {
    ResetGame();
    if (sceneLoader) sceneLoader->LoadPlayerCreation();
}

void MainMenuController::ResetGame() {
    if (!gameDataController) {
        Engine::Log::Error("The main menu has no career store to reset");
        return;
    }
    gameDataController->Reset();
}

void MainMenuController::ContinueGame() {
    if (CanContinue() && sceneLoader) sceneLoader->LoadGame();
}

} // namespace Core::UI
