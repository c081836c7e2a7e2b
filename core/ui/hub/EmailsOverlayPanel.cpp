/*
 * Builds the inbox from the career's e-mail list and switches between that list and one opened
 * e-mail. Show makes a fresh row for each e-mail and remembers the rows in emailsList, which
 * ShowMainPage then reads to choose between the list and the empty note. ShowEmail swaps the list
 * for the detail view, and ShowMainPage is the way back.
 */
#include "core/ui/hub/EmailsOverlayPanel.h"

#include "core/career/GameDataController.h"
#include "core/ui/ScreenText.h"
#include "core/ui/hub/EmailPreviewObject.h"
#include "core/ui/hub/EmailViewObject.h"
#include "core/util/TextUtils.h"
#include "engine/Node.h"

namespace Core::UI {

void EmailsOverlayPanel::OnCreate() {
    gameDataController = Find<GameDataController>(true);
}

void EmailsOverlayPanel::OnSceneStart() {
    if (!gameDataController || !gameDataController->Data) return;
    // A plain label, so the typed name cannot be read as markup.
    ScreenText::SetText(MyEmailBoxTitle, GetAddress(gameDataController->Data->Player->Name.value_or("")));
}

std::string EmailsOverlayPanel::GetAddress(const std::string& playerName) {
    return Util::TextUtils::GetPrettyEmailName(playerName) + MailDomain;
}

void EmailsOverlayPanel::Show() {
    DestroyPreviews();
    if (gameDataController && gameDataController->Data && gameDataController->Data->Emails && EmailPreviewTemplate &&
        EmailSpawnTransform) {
        const auto& emails = *gameDataController->Data->Emails;
        // Walks the stored list backwards, so the entry appended last gets the first row: stored
        // A, B, C gives rows C, B, A.
        for (auto it = emails.rbegin(); it != emails.rend(); ++it) {
            if (!*it) continue;
            EmailPreviewObject* preview = EmailPreviewTemplate(EmailSpawnTransform);
            preview->Set(*it);
            emailsList.push_back(preview);
        }
    }
    // Must follow the loop, because it decides between list and empty note by whether emailsList
    // has rows.
    ShowMainPage();
    OverlayCanvas::Show();
}

void EmailsOverlayPanel::Hide() {
    DestroyPreviews();
    OverlayCanvas::Hide();
}

void EmailsOverlayPanel::ShowMainPage() {
    bool empty = emailsList.empty();
    if (NoEmailsTitle) NoEmailsTitle->SetActive(empty);
    if (EmailsList) EmailsList->SetActive(!empty);
    if (EmailView) EmailView->GetNode()->SetActive(false);
    if (CloseButton) CloseButton->SetActive(true);
    for (EmailPreviewObject* preview : emailsList)
        preview->Refresh();
}

void EmailsOverlayPanel::ShowEmail(const std::shared_ptr<EmailData>& email) {
    if (!email) return;
    if (NoEmailsTitle) NoEmailsTitle->SetActive(false);
    if (EmailsList) EmailsList->SetActive(false);
    if (CloseButton) CloseButton->SetActive(false);
    if (EmailView) {
        EmailView->Fill(email);
        EmailView->GetNode()->SetActive(true);
    }
    // Set on the shared record itself, so EmailsButton::IsViewed sees it and the badge can go out.
    email->IsViewed = true;
}

void EmailsOverlayPanel::DestroyPreviews() {
    for (EmailPreviewObject* preview : emailsList)
        preview->GetNode()->Destroy();
    // The nodes are destroyed first; clearing then drops pointers that must not be used again.
    emailsList.clear();
}

} // namespace Core::UI
