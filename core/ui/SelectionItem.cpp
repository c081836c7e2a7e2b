/*
 * Selecting only sets a flag; the next frame updates the Mark.
 */
#include "core/ui/SelectionItem.h"

#include "engine/Node.h"

namespace Core::UI {

void SelectionItem::OnCreate() {
    IsSelected = false;
}

void SelectionItem::OnFrame() {
    if (Mark) Mark->SetActive(IsSelected);
}

} // namespace Core::UI
