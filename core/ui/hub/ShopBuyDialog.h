#pragma once

#include "core/ui/ConfirmationDialog.h"
#include "engine/Audio.h"
#include "engine/Resources.h"

#include <functional>
#include <optional>
#include <string>

namespace Core {
class GameDataController;
namespace Audio {
class AudioController;
}
} // namespace Core

namespace Core::UI {

// The details of a shop item and its buy control, enabled while the money covers the cost and the item is not
// bought out.
class ShopBuyDialog : public ConfirmationDialog {
public:
    Engine::Node* Icon = nullptr;
    Engine::Node* Title = nullptr;
    Engine::Node* Description = nullptr;
    Engine::Node* Profit = nullptr;
    Engine::Node* Cost = nullptr;
    Engine::Node* BuyButton = nullptr;
    // Says why the buy control is off while the money does not cover the cost.
    Engine::Node* NotEnoughMoney = nullptr;

    struct Offer {
        Engine::SpriteRef Icon;
        std::string Title;
        std::string Description;
        std::optional<std::string> Profit;
        std::string CostText;
        int Cost = 0;
        bool IsBought = false;
        // The purchase; true when it bought something.
        std::function<bool()> OnBuy;
    };

    void OnCreate() override;
    void Fill(Offer offer);
    // The buy control: the purchase, then the dialog closes.
    void Ok() override;
    bool CanBuy() const;

private:
    GameDataController* gameDataController = nullptr;
    Audio::AudioController* audioController = nullptr;
    int itemCost = 0;
    bool isBought = false;
    std::function<bool()> onBuy;
    Engine::AudioSource purchaseSound{"Sounds/UI/Purchase"};
};

} // namespace Core::UI
