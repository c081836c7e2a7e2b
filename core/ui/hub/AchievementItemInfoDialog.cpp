/*
 * Extends the confirmation dialog with a title, a description and an icon, which Fill sets from
 * localization keys and a sprite path.
 */
#include "core/ui/hub/AchievementItemInfoDialog.h"

#include "core/localization/LocalizationManager.h"
#include "core/ui/ScreenText.h"
#include "engine/Node.h"

namespace Core::UI {

void AchievementItemInfoDialog::OnCreate() {
    ConfirmationDialog::OnCreate();
    localizationManager = Find<Localization::LocalizationManager>(true);
}

void AchievementItemInfoDialog::Fill(const std::string& titleKey, const std::string& descriptionKey,
                                     const std::string& iconSprite) {
    // Without a localization manager nothing is changed, the icon included.
    if (!localizationManager) return;
    ScreenText::SetText(Title, localizationManager->GetText(titleKey));
    ScreenText::SetText(Description, localizationManager->GetText(descriptionKey));
    // An empty path keeps the icon set before, while both texts are replaced on each call.
    if (Icon && Icon->GetImage() && !iconSprite.empty())
        Icon->GetImage()->sprite = Engine::Resources::LoadSprite(iconSprite);
}

} // namespace Core::UI
