#pragma once

#include "engine/Component.h"

#include <string>

namespace Core {
class GameDataController;
}

namespace Core::Audio {

class AudioController;

// Placed next to a button: its OnClick runs on every tap of the button on the same node.
class ButtonClickBase : public Engine::Component {
public:
    void OnCreate() override {}
    void OnSceneStart() override;
    virtual void OnClick() = 0;
};

// A click that plays a sound of the scene's AudioController.
class AudioButtonClickBase : public ButtonClickBase {
public:
    void OnCreate() override;

protected:
    // The scene's controller; a click that survives scene changes looks up the current scene's one.
    AudioController* Controller();
    AudioController* audioController = nullptr;
};

class ButtonClick : public AudioButtonClickBase {
public:
    void OnClick() override;
};

class ItemSelectionClick : public AudioButtonClickBase {
public:
    void OnClick() override;
};

class SwitchButtonClick : public AudioButtonClickBase {
public:
    void OnClick() override;
};

// The save control: the save sound instead of the click. It hears the tap after the control's own save, and stays
// silent when that save failed (the control's notice says so).
class SaveGameButton : public ButtonClick {
public:
    void OnCreate() override;
    void OnClick() override;

private:
    GameDataController* gameDataController = nullptr;
};

// The referee's whistle control: the whistle instead of the click.
class WhistleButton : public ButtonClick {
public:
    void OnClick() override;
};

// A sibling game's store page, opened in the browser (only http and https addresses open).
class OurGameButton : public ButtonClickBase {
public:
    std::string AppStoreLink;
    std::string GooglePlayLink;
    void OnClick() override;
};

} // namespace Core::Audio
