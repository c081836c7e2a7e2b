/*
 * Ties a shop object to the catalogue entry that bears its name and turns a tap into a filled buy
 * dialog. The entry is looked up at scene start, and the pointer then serves the price label, the
 * bought mark and the offer. The purchase travels to the dialog as a callback, so the dialog needs
 * to know nothing of the catalogue or of saving.
 */
#include "core/ui/hub/ShopItemObject.h"

#include "core/career/CareerSaving.h"
#include "core/career/GameDataController.h"
#include "core/localization/LocalizationManager.h"
#include "core/ui/ScreenText.h"
#include "core/ui/hub/ShopBuyDialog.h"
#include "core/util/Utils.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace Core::UI {

void ShopItemObject::OnCreate() {
    buyDialog = Find<ShopBuyDialog>(true);
    gameDataController = Find<GameDataController>(true);
    localizationManager = Find<Localization::LocalizationManager>(true);
}

void ShopItemObject::OnSceneStart() {
    if (gameDataController && gameDataController->Data && gameDataController->Data->Shop)
        myItem = gameDataController->Data->Shop->FindItem(Name);
    if (!myItem) {
        // An object whose item the catalogue lacks shows nothing to buy rather than fail every frame.
        Engine::Log::Error("The shop has no item named " + Name);
        if (auto* button = GetNode()->GetButton()) button->interactable = false;
        return;
    }
    ScreenText::SetText(CostLabel, Util::Utils::ToPrettyNumber(myItem->GetCost()));
}

void ShopItemObject::OnFrame() {
    // Read anew each frame, so the mark follows a purchase without the dialog having to report
    // back.
    if (Check) Check->SetActive(myItem && myItem->IsPurchased());
}

void ShopItemObject::ShowInfo() {
    if (!myItem || !buyDialog || !localizationManager || !gameDataController || !gameDataController->Data) return;
    const auto& texts = *localizationManager;
    ShopBuyDialog::Offer offer;
    offer.Icon = Icon && Icon->GetImage() ? Icon->GetImage()->sprite : nullptr;
    offer.Title = texts.GetText(Name + "_TITLE");
    offer.Description = texts.GetText(Name + "_DESCRIPTION");
    offer.Profit = myItem->GetProfitText(texts);
    offer.Cost = myItem->GetCost();
    offer.CostText = texts.GetText("COST_LABEL", Util::Utils::ToPrettyNumber(myItem->GetCost()));
    offer.IsBought = myItem->IsPurchased();
    // The callback runs after this method has returned, so it holds its own share of the career
    // data. The item and the store are captured as plain pointers, which keep nothing alive.
    std::shared_ptr<GameData> data = gameDataController->Data;
    ShopItemBase* item = myItem;
    GameDataController* store = gameDataController;
    offer.OnBuy = [data, item, store] {
        // A refused purchase leaves the career unsaved, and the false result keeps the dialog from
        // playing its sound.
        if (!ShopData::TryBuy(*item, *data->Statistics)) return false;
        SaveCareer(store);
        return true;
    };
    buyDialog->Fill(std::move(offer));
    buyDialog->Show();
}

} // namespace Core::UI
