/*
 * Ties one inbox row to an e-mail and redraws the row from it every frame, so a change of language
 * or of the viewed flag reaches the row without any notification. A tap hands the same e-mail to
 * the panel.
 */
#include "core/ui/hub/EmailPreviewObject.h"

#include "core/career/EmailData.h"
#include "core/localization/LocalizationManager.h"
#include "core/ui/ScreenText.h"
#include "core/ui/hub/EmailsOverlayPanel.h"
#include "core/util/TextUtils.h"
#include "engine/Node.h"
#include "engine/RichText.h"

namespace Core::UI {

using Util::TextUtils;

void EmailPreviewObject::OnCreate() {
    emailsPanel = Find<EmailsOverlayPanel>(true);
    localizationManager = Find<Localization::LocalizationManager>(true);
}

void EmailPreviewObject::OnFrame() {
    Refresh();
}

void EmailPreviewObject::Set(std::shared_ptr<EmailData> email) {
    // The row shares ownership, so the e-mail lives at least as long as the row holds it.
    // Refreshing here avoids showing the former e-mail until the next frame.
    emailData = std::move(email);
    Refresh();
}

void EmailPreviewObject::Refresh() {
    // A row that has not been given an e-mail yet is left as it was built.
    if (!emailData || !localizationManager) return;
    // The row shows plain text, so a cut can never split a tag; the limits count what the reader sees.
    const auto& texts = *localizationManager;
    ScreenText::SetText(Sender, Engine::StripMarkup(emailData->GetSenderText(texts)));
    ScreenText::SetText(Title,
                        TextUtils::GetTextWithLimit(Engine::StripMarkup(emailData->GetTitleText(texts)), TitleLimit));
    ScreenText::SetText(
        Content, TextUtils::GetTextWithLimit(Engine::StripMarkup(emailData->GetContentText(texts)), ContentLimit));
    bool unread = !emailData->IsViewed;
    // The IsViewed node is the unread mark, so it is active while the e-mail's own IsViewed flag
    // is false.
    if (IsViewed) IsViewed->SetActive(unread);
    if (UnreadBackground) UnreadBackground->SetActive(unread);
    if (Title && Title->GetText()) Title->GetText()->bold = unread;
}

void EmailPreviewObject::ShowEmail() {
    // The row only passes the e-mail on; it does not change the viewed flag itself.
    if (emailsPanel && emailData) emailsPanel->ShowEmail(emailData);
}

} // namespace Core::UI
