/*
 * Prints the last article of the career's news list each time the overlay opens. Show checks the
 * data first, fills in title and text with the referee's name, then sets the banner and marks the
 * article as read.
 */
#include "core/ui/hub/NewspaperOverlayPanel.h"

#include "core/career/GameDataController.h"
#include "core/localization/LocalizationManager.h"
#include "core/ui/ScreenText.h"
#include "core/util/TextUtils.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace Core::UI {

void NewspaperOverlayPanel::OnCreate() {
    gameDataController = Find<GameDataController>(true);
    localizationManager = Find<Localization::LocalizationManager>(true);
}

void NewspaperOverlayPanel::Show() {
    GameData* data = gameDataController ? gameDataController->Data.get() : nullptr;
    if (!data || !data->News || data->News->empty() || !data->News->back() || !localizationManager) {
        // The button is disabled without an article; a call from elsewhere finds nothing to print.
        Engine::Log::Error("The newspaper has no article to show");
        // Returns before the overlay opens, so an empty newspaper never appears on screen.
        return;
    }
    NewspaperData& article = *data->News->back();
    const std::string referee = data->Player ? data->Player->Name.value_or("") : std::string();
    // Title and content take the same path: the key is translated first, then the result is
    // combined with the referee's name.
    auto newsText = [&](const std::optional<std::string>& key) {
        return Util::TextUtils::GetNewsText(localizationManager->GetText(key.value_or("")), referee);
    };
    ScreenText::SetText(Title, newsText(article.TitleKey));
    ScreenText::SetText(Content, newsText(article.ContentKey));
    if (BreakingNewsPopup) {
        BreakingNewsPopup->SetActive(!article.IsViewed);
        if (!article.IsViewed)
            if (auto* animator = BreakingNewsPopup->GetAnimator()) animator->SetTrigger(PopupTrigger);
    }
    // Must come after the banner code, which reads this flag to tell a first reading from a
    // repeat.
    article.IsViewed = true;
    OverlayCanvas::Show();
}

} // namespace Core::UI
