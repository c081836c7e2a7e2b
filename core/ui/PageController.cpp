/*
 * Keeps an index into Pages and applies it to the nodes in OnPageChanged, which every move and
 * reset calls.
 */
#include "core/ui/PageController.h"

#include "engine/Node.h"

namespace Core::UI {

void PageController::OnCreate() {
    if (PrevPageButton && PrevPageButton->GetButton())
        PrevPageButton->GetButton()->AddListener([this] {
            if (!IsDestroyed()) GoToPrevPage();
        });
    if (NextPageButton && NextPageButton->GetButton())
        NextPageButton->GetButton()->AddListener([this] {
            if (!IsDestroyed()) GoToNextPage();
        });
}

void PageController::GoToNextPage() {
    // The hidden controls keep the page in range; the bound also holds for a call made in code.
    if (currentPage + 1 < int(Pages.size())) ++currentPage;
    // The refresh runs even when the index stayed at the last page, so an override must not assume
    // that the page differs.
    OnPageChanged();
}

void PageController::GoToPrevPage() {
    if (currentPage > 0) --currentPage;
    OnPageChanged();
}

void PageController::ResetPages() {
    currentPage = 0;
    OnPageChanged();
}

void PageController::OnPageChanged() {
    // SetCurrentPage neither checks nor refreshes, so call this after it; an index outside Pages
    // hides every page.
    for (std::size_t i = 0; i < Pages.size(); ++i)
        if (Pages[i]) Pages[i]->SetActive(int(i) == currentPage);
    bool any = !Pages.empty();
    // With three pages, page 0 shows only next, page 1 both and page 2 only previous. One page or
    // none shows neither.
    if (PrevPageButton) PrevPageButton->SetActive(any && currentPage != 0);
    if (NextPageButton) NextPageButton->SetActive(any && currentPage + 1 != int(Pages.size()));
}

} // namespace Core::UI
