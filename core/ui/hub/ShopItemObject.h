#pragma once

#include "engine/Component.h"

#include <string>

namespace Engine {
class Node;
}

namespace Core {
class GameDataController;
struct ShopItemBase;
namespace Localization {
class LocalizationManager;
}
} // namespace Core

namespace Core::UI {

class ShopBuyDialog;

// One item of the shop's catalogue, found by its catalogue name; a tap opens the buy dialog.
class ShopItemObject : public Engine::Component {
public:
    Engine::Node* Icon = nullptr;
    std::string Name;
    Engine::Node* Check = nullptr;
    Engine::Node* CostLabel = nullptr;

    void OnCreate() override;
    void OnSceneStart() override;
    void OnFrame() override;

    void ShowInfo();
    ShopItemBase* GetItem() const { return myItem; }

private:
    ShopBuyDialog* buyDialog = nullptr;
    GameDataController* gameDataController = nullptr;
    Localization::LocalizationManager* localizationManager = nullptr;
    ShopItemBase* myItem = nullptr;
};

} // namespace Core::UI
