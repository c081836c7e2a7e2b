/*
 * Shows one opened e-mail and carries the player's answer back to it. Fill takes the e-mail and
 * writes its texts; Accept and Reject pass the answer to the e-mail, save the career if it was
 * taken, and redraw. The buttons and the outcome line are worked out from the e-mail's state each
 * time, so reopening an answered e-mail shows its outcome again.
 */
#include "core/ui/hub/EmailViewObject.h"

#include "core/career/CareerSaving.h"
#include "core/career/EmailData.h"
#include "core/career/GameDataController.h"
#include "core/localization/LocalizationManager.h"
#include "core/ui/ScreenText.h"
#include "core/ui/hub/EmailsOverlayPanel.h"
#include "core/util/TextUtils.h"
#include "engine/Node.h"
#include "engine/RichText.h"

namespace Core::UI {

void EmailViewObject::OnCreate() {
    emailsPanel = Find<EmailsOverlayPanel>(true);
    localizationManager = Find<Localization::LocalizationManager>(true);
    gameDataController = Find<GameDataController>(true);
}

void EmailViewObject::Fill(std::shared_ptr<EmailData> email) {
    emailData = std::move(email);
    if (!emailData || !localizationManager) return;
    const auto& texts = *localizationManager;
    // Only the title is stripped of markup and cut to its limit; the content and the sender keep
    // their markup for the rich labels.
    ScreenText::SetText(
        Title, Util::TextUtils::GetTextWithLimit(Engine::StripMarkup(emailData->GetTitleText(texts)), TitleLimit));
    ScreenText::SetText(Content, emailData->GetContentText(texts));
    ScreenText::SetText(Sender, emailData->GetSenderText(texts));
    UpdateButtons();
}

void EmailViewObject::UpdateButtons() {
    // A choice made, or an e-mail already settled, offers nothing more.
    EmailActionKind offered = emailData ? emailData->GetOfferedActions() : EmailActionKind::None;
    // Each action is tested on its own, so an e-mail may offer both, one or neither.
    if (RejectButton) RejectButton->SetActive(HasAction(offered, EmailActionKind::Reject));
    if (AcceptButton) AcceptButton->SetActive(HasAction(offered, EmailActionKind::Accept));
    if (!Outcome) return;
    std::string key;
    // The player's own choice is tested first, leaving the settled label for an e-mail processed
    // without one. That last case also asks for GetActions not to be None, so a message that
    // carries no actions gets no outcome line.
    if (emailData && emailData->SelectedAction == EmailActionKind::Accept)
        key = "EMAIL_ACCEPTED_LABEL";
    else if (emailData && emailData->SelectedAction == EmailActionKind::Reject)
        key = "EMAIL_REJECTED_LABEL";
    else if (emailData && emailData->IsProcessed() && emailData->GetActions() != EmailActionKind::None)
        key = "EMAIL_SETTLED_LABEL";
    // An empty key means there is no outcome to tell, as with an e-mail still waiting for an
    // answer, and the line is hidden.
    Outcome->SetActive(!key.empty());
    if (!key.empty() && localizationManager) ScreenText::SetText(Outcome, localizationManager->GetText(key));
}

void EmailViewObject::Accept() {
    // The career is saved only when Answer returns true; the buttons are refreshed either way.
    if (emailData && emailData->Answer(EmailActionKind::Accept)) SaveCareer(gameDataController);
    UpdateButtons();
}

void EmailViewObject::Reject() {
    if (emailData && emailData->Answer(EmailActionKind::Reject)) SaveCareer(gameDataController);
    UpdateButtons();
}

void EmailViewObject::Back() {
    // The e-mail stays held after leaving the page, until the next Fill replaces it.
    if (emailsPanel) emailsPanel->ShowMainPage();
}

} // namespace Core::UI
