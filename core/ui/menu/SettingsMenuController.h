#pragma once

#include "core/localization/LanguageKind.h"
#include "engine/Component.h"

#include <string>
#include <vector>

namespace Engine {
class Node;
}

namespace Core {
class GameDataController;
namespace Localization {
class LocalizationManager;
}
} // namespace Core

namespace Core::UI {

class SwitchButton;

// The settings: the sound and vibration switches, saved with the career, and the language, which the text
// service keeps in the device preferences.
class SettingsMenuController : public Engine::Component {
public:
    SwitchButton* Sound = nullptr;
    SwitchButton* Vibration = nullptr;
    std::string EnglishLanguageIcon = "Sprites/UI/Language/English";
    std::string RussianLanguageIcon = "Sprites/UI/Language/Russian";
    Engine::Node* LanguageIcon = nullptr;
    // Where the back control leads: the menu that opened the settings.
    static inline std::string ReturnScene = "MainMenu";

    SettingsMenuController();
    void OnCreate() override;
    void OnSceneStart() override;

    // Copies both switches into the career's settings and saves.
    void UpdateData();
    // The control of a switch: flip it, then save, so the file holds the new state.
    void ToggleSwitch(SwitchButton* button);
    // The next language of the list, wrapping round; throws std::runtime_error "Language is not supported"
    // when the current one is not in the list.
    void ChangeLanguage();
    // Throws std::out_of_range ("language") for a language without an icon.
    std::string GetLanguageIcon(Localization::LanguageKind language) const;

private:
    void SetLanguageIcon();

    GameDataController* gameDataController = nullptr;
    Localization::LocalizationManager* localizationManager = nullptr;
    std::vector<Localization::LanguageKind> languages;
};

} // namespace Core::UI
