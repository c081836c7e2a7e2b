/*
 * Keeps the shop's money label in step with the career while the panel is active. Show resets the
 * pages and refreshes the label before the base class shows the panel; OnFrame then repeats the
 * refresh, so money spent in the buy dialog appears without any notification.
 */
#include "core/ui/hub/ShopOverlayPanel.h"

#include "core/career/GameDataController.h"
#include "core/localization/LocalizationManager.h"
#include "core/ui/PageController.h"
#include "core/ui/ScreenText.h"
#include "core/util/Utils.h"
#include "engine/Node.h"

namespace Core::UI {

void ShopOverlayPanel::OnCreate() {
    gameDataController = Find<GameDataController>(true);
    localizationManager = Find<Localization::LocalizationManager>(true);
    pages = GetNode()->GetComponentInChildren<PageController>(true);
}

void ShopOverlayPanel::OnFrame() {
    if (IsActive()) UpdateMoney();
}

void ShopOverlayPanel::Show() {
    if (pages) pages->ResetPages();
    UpdateMoney();
    OverlayCanvas::Show();
}

void ShopOverlayPanel::Hide() {
    OverlayCanvas::Hide();
}

void ShopOverlayPanel::UpdateMoney() {
    // Without career data or texts the label keeps what it last showed.
    if (!gameDataController || !gameDataController->Data || !localizationManager) return;
    ScreenText::SetText(
        MoneyAvailableLabel,
        localizationManager->GetText("MONEY_AVAILABLE_LABEL",
                                     Util::Utils::ToPrettyNumber(gameDataController->Data->Statistics->Money)));
}

} // namespace Core::UI
