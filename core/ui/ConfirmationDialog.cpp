/*
 * Opens and closes a dialog by switching OverlayContent, whose own active flag is the only record
 * of whether it is shown.
 */
#include "core/ui/ConfirmationDialog.h"

#include "engine/Node.h"

namespace Core::UI {

void ConfirmationDialog::OnCreate() {
    // The handlers dispatch virtually, so a derived dialog's Ok runs.
    if (OkButton && OkButton->GetButton())
        OkButton->GetButton()->AddListener([this] {
            // Ok hides the root, so a second tap finds IsShown false and does nothing. Without an
            // OverlayContent, IsShown is false and neither button acts.
            if (!IsDestroyed() && IsShown()) Ok();
        });
    if (CancelButton && CancelButton->GetButton())
        CancelButton->GetButton()->AddListener([this] {
            if (!IsDestroyed() && IsShown()) Cancel();
        });
}

void ConfirmationDialog::Show() {
    if (OverlayContent) OverlayContent->SetActive(true);
}

void ConfirmationDialog::Cancel() {
    if (OverlayContent) OverlayContent->SetActive(false);
}

void ConfirmationDialog::Ok() {
    if (OverlayContent) OverlayContent->SetActive(false);
}

bool ConfirmationDialog::IsShown() const {
    return OverlayContent && OverlayContent->IsActiveSelf();
}

} // namespace Core::UI
