/*
 * Presents one offer and carries out its purchase. Fill stores the offer's cost, bought flag and
 * purchase callback, and CanBuy weighs the first two against the career's money. Ok runs whichever
 * callback was filled in last, so Fill has to come before the dialog is used.
 */
#include "core/ui/hub/ShopBuyDialog.h"

#include "core/audio/AudioController.h"
#include "core/career/GameDataController.h"
#include "core/ui/ScreenText.h"
#include "engine/Node.h"

namespace Core::UI {

void ShopBuyDialog::OnCreate() {
    ConfirmationDialog::OnCreate();
    gameDataController = Find<GameDataController>(true);
    audioController = Find<Audio::AudioController>(true);
}

void ShopBuyDialog::Fill(Offer offer) {
    if (Icon && Icon->GetImage()) Icon->GetImage()->sprite = offer.Icon;
    ScreenText::SetText(Title, offer.Title);
    ScreenText::SetText(Description, offer.Description);
    if (Profit) {
        Profit->SetActive(offer.Profit.has_value());
        ScreenText::SetText(Profit, offer.Profit.value_or(""));
    }
    ScreenText::SetText(Cost, offer.CostText);
    itemCost = offer.Cost;
    isBought = offer.IsBought;
    onBuy = std::move(offer.OnBuy);
    // Must follow the lines that store the cost and the bought flag, since CanBuy reads both.
    if (BuyButton && BuyButton->GetButton()) BuyButton->GetButton()->interactable = CanBuy();
    if (NotEnoughMoney) NotEnoughMoney->SetActive(!isBought && !CanBuy());
}

bool ShopBuyDialog::CanBuy() const {
    // Missing career data counts as too little money; money equal to the cost is enough.
    bool money =
        gameDataController && gameDataController->Data && gameDataController->Data->Statistics->Money >= itemCost;
    return money && !isBought;
}

void ShopBuyDialog::Ok() {
    // The sound needs a purchase that returned true, but the base Ok runs either way.
    if (onBuy && onBuy() && audioController) audioController->DoPlay(purchaseSound);
    ConfirmationDialog::Ok();
}

} // namespace Core::UI
