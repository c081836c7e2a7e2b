#pragma once

#include "engine/Component.h"

#include <memory>

namespace Engine {
class Node;
}

namespace Core {
class EmailData;
class GameDataController;
namespace Localization {
class LocalizationManager;
}
} // namespace Core

namespace Core::UI {

class EmailsOverlayPanel;

// One e-mail opened: sender, title, the whole content and the answers it still offers.
class EmailViewObject : public Engine::Component {
public:
    static constexpr int TitleLimit = 60;

    Engine::Node* Sender = nullptr;
    Engine::Node* Title = nullptr;
    Engine::Node* Content = nullptr;
    Engine::Node* RejectButton = nullptr;
    Engine::Node* AcceptButton = nullptr;
    Engine::Node* Outcome = nullptr; // what became of an offer: accepted, rejected or settled without an answer

    void OnCreate() override;

    void Fill(std::shared_ptr<EmailData> email);
    void Accept();
    void Reject();
    void Back();
    const std::shared_ptr<EmailData>& GetEmail() const { return emailData; }

private:
    void UpdateButtons();

    EmailsOverlayPanel* emailsPanel = nullptr;
    Localization::LocalizationManager* localizationManager = nullptr;
    GameDataController* gameDataController = nullptr;
    std::shared_ptr<EmailData> emailData;
};

} // namespace Core::UI
