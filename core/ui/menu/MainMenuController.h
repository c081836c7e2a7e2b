#pragma once

#include "engine/Component.h"

namespace Engine {
class Node;
}

namespace Core {
class GameDataController;
class SceneLoader;
} // namespace Core

namespace Core::UI {

class ConfirmationDialog;

// The main menu: continue the saved career or start a new one. Continue is offered only when a save file existed
// as the menu opened and holds a career; a new game over an existing save asks first.
class MainMenuController : public Engine::Component {
public:
    Engine::Node* ContinueButton = nullptr;
    ConfirmationDialog* NewGameConfirmationDialog = nullptr;

    void OnCreate() override;
    void OnSceneStart() override;
    void OnFrame() override;

    void StartNewGame();
    // The confirmation's accept control: a fresh career and straight on to creating its referee.
    void AcceptNewGame();
    void ResetGame();
    void ContinueGame();
    bool CanContinue() const;

private:
    GameDataController* gameDataController = nullptr;
    SceneLoader* sceneLoader = nullptr;
    bool isGameDataExist = false;
};

} // namespace Core::UI
