#pragma once

#include "engine/Component.h"

#include <memory>

namespace Engine {
class Node;
}

namespace Core {
class EmailData;
namespace Localization {
class LocalizationManager;
}
} // namespace Core

namespace Core::UI {

class EmailsOverlayPanel;

// One row of the inbox: sender, title and the start of the content, an unread mark and a bold title while unread.
class EmailPreviewObject : public Engine::Component {
public:
    static constexpr int TitleLimit = 30;
    static constexpr int ContentLimit = 50;

    Engine::Node* Sender = nullptr;
    Engine::Node* IsViewed = nullptr;
    Engine::Node* Title = nullptr;
    Engine::Node* Content = nullptr;
    // The row's highlight while unread (optional).
    Engine::Node* UnreadBackground = nullptr;

    void OnCreate() override;
    void OnFrame() override;

    void Set(std::shared_ptr<EmailData> email);
    const std::shared_ptr<EmailData>& GetEmail() const { return emailData; }
    void Refresh();
    // The row's tap.
    void ShowEmail();

private:
    EmailsOverlayPanel* emailsPanel = nullptr;
    Localization::LocalizationManager* localizationManager = nullptr;
    std::shared_ptr<EmailData> emailData;
};

} // namespace Core::UI
