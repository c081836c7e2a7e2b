/*
 * Copies the answers of the virtual IsInteractable and IsViewed to the button and its badge each
 * frame; a missing button is logged once, and the badge still updates.
 */
#include "core/ui/FlatButton.h"

#include "engine/Log.h"
#include "engine/Node.h"

namespace Core::UI {

void FlatButton::OnCreate() {
    button = GetNode()->GetButton();
    if (!button) Engine::Log::Error("A flat button without a button on " + GetNode()->GetPath());
}

void FlatButton::OnFrame() {
    bool interactable = IsInteractable();
    if (button) button->interactable = interactable;
    if (Notification) Notification->SetActive(interactable && !IsViewed());
}

} // namespace Core::UI
