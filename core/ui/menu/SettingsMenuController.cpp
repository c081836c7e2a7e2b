/*
 * Connects the settings screen to the career's stored switches and to the current language. On
 * scene start the stored values are copied into the switches; a toggle goes the other way, from
 * the switch to the career and then to the save. The language is held by the localization manager
 * instead, so changing it touches no career data and only refreshes the icon.
 */
#include "core/ui/menu/SettingsMenuController.h"

#include "core/career/CareerSaving.h"
#include "core/career/GameDataController.h"
#include "core/localization/LocalizationManager.h"
#include "core/ui/Palette.h"
#include "core/ui/SwitchButton.h"
#include "engine/Log.h"
#include "engine/Node.h"

#include <algorithm>
#include <stdexcept>

namespace Core::UI {

using Localization::LanguageKind;

// The order here is the order in which ChangeLanguage steps through the languages.
SettingsMenuController::SettingsMenuController() : languages{LanguageKind::English, LanguageKind::Russian} {}

void SettingsMenuController::OnCreate() {
    gameDataController = Find<GameDataController>(true);
    localizationManager = Find<Localization::LocalizationManager>(true);
}

void SettingsMenuController::OnSceneStart() {
    if (gameDataController && gameDataController->Data && gameDataController->Data->Settings) {
        const SettingsData& settings = *gameDataController->Data->Settings;
        if (Sound) Sound->IsOn = settings.Sound;
        if (Vibration) Vibration->IsOn = settings.Vibration;
    }
    // Redrawn even when there is no career, in which case a switch shows the state it already had.
    if (Sound) Sound->UpdateUI();
    if (Vibration) Vibration->UpdateUI();
    SetLanguageIcon();
}

void SettingsMenuController::UpdateData() {
    if (!gameDataController || !gameDataController->Data || !gameDataController->Data->Settings) {
        Engine::Log::Error("The settings have no career to store the switches in");
        return;
    }
    SettingsData& settings = *gameDataController->Data->Settings;
    // A switch missing from the screen leaves its stored value as it was.
    if (Sound) settings.Sound = Sound->IsOn;
    if (Vibration) settings.Vibration = Vibration->IsOn;
    SaveCareer(gameDataController);
}

void SettingsMenuController::ToggleSwitch(SwitchButton* button) {
    if (!button) return;
    button->InvertState();
    UpdateData();
}

void SettingsMenuController::ChangeLanguage() {
    if (!localizationManager) return;
    auto current = std::find(languages.begin(), languages.end(), localizationManager->CurrentLanguage());
    if (current == languages.end()) throw std::runtime_error("Language is not supported");
    // With two languages, English leads to Russian; after Russian the next position is the end, so
    // the choice returns to English.
    auto next = std::next(current) == languages.end() ? languages.begin() : std::next(current);
    localizationManager->ChangeLanguage(*next);
    SetLanguageIcon();
}

std::string SettingsMenuController::GetLanguageIcon(LanguageKind language) const {
    switch (language) {
    case LanguageKind::English:
        return EnglishLanguageIcon;
    case LanguageKind::Russian:
        return RussianLanguageIcon;
    }
    // Reached only by a value outside the cases above; a new language needs a case here as well as
    // a place in the list.
    throw std::out_of_range("language");
}

void SettingsMenuController::SetLanguageIcon() {
    if (!LanguageIcon || !LanguageIcon->GetImage() || !localizationManager) return;
    Engine::Image* image = LanguageIcon->GetImage();
    image->sprite = Engine::Resources::LoadSprite(GetLanguageIcon(localizationManager->CurrentLanguage()));
    image->color = Palette::Untinted;
}

} // namespace Core::UI
