#pragma once

#include "engine/Component.h"

#include <vector>

namespace Engine {
class Node;
}

namespace Core::UI {

// A panel of several pages with previous and next controls. Only the current page shows; a control shows only
// where there is a page to go to. The component wires the taps of PrevPageButton and NextPageButton itself.
class PageController : public Engine::Component {
public:
    std::vector<Engine::Node*> Pages;
    Engine::Node* PrevPageButton = nullptr;
    Engine::Node* NextPageButton = nullptr;

    void OnCreate() override;
    void OnSceneStart() override { OnPageChanged(); }
    void GoToNextPage();
    void GoToPrevPage();
    void ResetPages();
    virtual void OnPageChanged();

    int CurrentPage() const { return currentPage; }
    void SetCurrentPage(int page) { currentPage = page; }

protected:
    int currentPage = 0;
};

} // namespace Core::UI
