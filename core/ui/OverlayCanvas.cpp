/*
 * Switches a panel's root node on and off; with no Overlay, showing does nothing and IsActive is
 * false.
 */
#include "core/ui/OverlayCanvas.h"

#include "engine/Node.h"

namespace Core::UI {

void OverlayCanvas::Show() {
    if (Overlay) Overlay->SetActive(true);
}

void OverlayCanvas::Hide() {
    if (Overlay) Overlay->SetActive(false);
}

bool OverlayCanvas::IsActive() const {
    return Overlay && Overlay->IsActiveSelf();
}

} // namespace Core::UI
