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
    if (!gameDataController) return;
    // Back from a new career's creation, the record is a blank one while the saved career is still on disk: that
    // one is the career to continue.
    auto blank = [this] { return !gameDataController->Data || gameDataController->Data->IsDefault(); };
    if (gameDataController->Exist() && blank()) gameDataController->Load();
    // A file holding no referee (as an earlier build wrote on a first run) is no career to replace.
    isGameDataExist = gameDataController->Exist() && !blank();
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
