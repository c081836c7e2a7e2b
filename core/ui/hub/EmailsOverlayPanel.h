#pragma once

#include "core/ui/OverlayCanvas.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Core {
class EmailData;
class GameDataController;
} // namespace Core

namespace Core::UI {

class EmailPreviewObject;
class EmailViewObject;

// The inbox: the referee's address, the e-mails newest first (or a note that there are none) and the view of one
// e-mail with its answers.
class EmailsOverlayPanel : public OverlayCanvas {
public:
    static constexpr const char* MailDomain = "@courtcall.mail";

    // Makes one preview row under the list (the row template).
    std::function<EmailPreviewObject*(Engine::Node* parent)> EmailPreviewTemplate;
    Engine::Node* MyEmailBoxTitle = nullptr;
    Engine::Node* NoEmailsTitle = nullptr;
    Engine::Node* EmailsList = nullptr;
    EmailViewObject* EmailView = nullptr;
    Engine::Node* EmailSpawnTransform = nullptr;
    Engine::Node* CloseButton = nullptr;

    void OnCreate() override;
    void OnSceneStart() override;
    void Show() override;
    void Hide() override;

    void ShowMainPage();
    void ShowEmail(const std::shared_ptr<EmailData>& email);
    const std::vector<EmailPreviewObject*>& Previews() const { return emailsList; }
    // The player's address: the name as an e-mail name at our domain.
    static std::string GetAddress(const std::string& playerName);

private:
    void DestroyPreviews();

    GameDataController* gameDataController = nullptr;
    std::vector<EmailPreviewObject*> emailsList;
};

} // namespace Core::UI
