#include "core/audio/ButtonClickBase.h"

#include "core/audio/AudioController.h"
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
        if (!IsDestroyed()) OnClick();
    });
}

void AudioButtonClickBase::OnCreate() {
    audioController = Find<AudioController>(true);
}

void ButtonClick::OnClick() {
    if (audioController) audioController->DoPlay(audioController->ButtonClick);
}

void ItemSelectionClick::OnClick() {
    if (audioController) audioController->DoPlay(audioController->ItemSelection);
}

void SwitchButtonClick::OnClick() {
    if (audioController) audioController->DoPlay(audioController->SwitchButtonClick);
}

void SaveGameButton::OnClick() {
    if (audioController) audioController->DoPlay(audioController->GameSave);
}

void WhistleButton::OnClick() {
    if (audioController) audioController->DoPlay(audioController->Whistle);
}

} // namespace Core::Audio
