/*
 * Turns taps on a node's button into sounds or, for OurGameButton, an opened address. OnSceneStart
 * registers one listener that calls the virtual OnClick, so a subclass supplies only its reaction.
 * The sound classes reach their source through Controller() and do nothing when it finds no
 * AudioController.
 */
#include "core/audio/ButtonClickBase.h"

#include "core/audio/AudioController.h"
#include "core/career/GameDataController.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace Core::Audio {

void ButtonClickBase::OnSceneStart() {
    Engine::Button* button = GetNode()->GetButton();
    if (!button) {
        Engine::Log::Error("A click sound without a button on " + GetNode()->GetPath());
        return;
    }
    button->AddListener([this] {
        // The button keeps this lambda, so a tap may still arrive after Destroy; it is then
        // ignored.
        if (!IsDestroyed()) OnClick();
    });
}

void AudioButtonClickBase::OnCreate() {
    audioController = Find<AudioController>(true);
}

AudioController* AudioButtonClickBase::Controller() {
    // The pointer cached in OnCreate would go stale once its scene is left.
    if (IsPersistent()) audioController = Find<AudioController>(true);
    return audioController;
}

void ButtonClick::OnClick() {
    if (auto* audio = Controller()) audio->DoPlay(audio->ButtonClick);
}

void ItemSelectionClick::OnClick() {
    if (auto* audio = Controller()) audio->DoPlay(audio->ItemSelection);
}

void SwitchButtonClick::OnClick() {
    if (auto* audio = Controller()) audio->DoPlay(audio->SwitchButtonClick);
}

void SaveGameButton::OnCreate() {
    // The base call fills audioController, which Controller() returns as it is for a button that
    // is not persistent.
    ButtonClick::OnCreate();
    gameDataController = Find<GameDataController>(true);
}

void SaveGameButton::OnClick() {
    if (gameDataController && gameDataController->LastSaveFailed()) return;
    if (auto* audio = Controller()) audio->DoPlay(audio->GameSave);
}

void WhistleButton::OnClick() {
    if (auto* audio = Controller()) audio->DoPlay(audio->Whistle);
}

void OurGameButton::OnClick() {
    Engine::Device::OpenAddress(GooglePlayLink);
}

} // namespace Core::Audio
