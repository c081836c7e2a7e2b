/*
 * Declares a confirmation dialog whose contents are replaced through Fill, so one instance can
 * serve many achievements in turn.
 */
#pragma once

#include "core/ui/ConfirmationDialog.h"

#include <string>

namespace Core::Localization {
class LocalizationManager;
}

namespace Core::UI {

// The title and story of an unlocked achievement.
class AchievementItemInfoDialog : public ConfirmationDialog {
public:
    Engine::Node* Title = nullptr;
    Engine::Node* Description = nullptr;
    Engine::Node* Icon = nullptr;

    void OnCreate() override;
    // Takes localization keys rather than finished texts; call it before showing the dialog.
    void Fill(const std::string& titleKey, const std::string& descriptionKey, const std::string& iconSprite = "");

private:
    Localization::LocalizationManager* localizationManager = nullptr;
};

} // namespace Core::UI
