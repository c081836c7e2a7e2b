/*
 * Flips the switch's flag and shows whichever of its two nodes matches it; either node may be
 * null.
 */
#include "core/ui/SwitchButton.h"

#include "engine/Node.h"

namespace Core::UI {

void SwitchButton::InvertState() {
    IsOn = !IsOn;
    UpdateUI();
}

void SwitchButton::UpdateUI() {
    if (On) On->SetActive(IsOn);
    if (Off) Off->SetActive(!IsOn);
}

} // namespace Core::UI
