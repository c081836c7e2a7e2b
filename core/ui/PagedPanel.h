#pragma once

#include "core/ui/PageController.h"
#include "engine/Math.h"

#include <string>
#include <vector>

namespace Engine {
class Node;
}

namespace Core::UI {

// Pages with a row of dots under them that marks the current page.
class PagedPanel : public PageController {
public:
    std::vector<Engine::Node*> Dots;

    void OnPageChanged() override;

    // The pages' holder ("Pages") with `count` pages ("Page1", ...), the previous and next controls and the dots,
    // laid out inside the given rectangle of the parent; the controls sit on its bottom edge.
    static PagedPanel* Create(Engine::Node* parent, Engine::Rect rect, int count);
    Engine::Node* Page(int index) const { return Pages.at(std::size_t(index)); }
};

} // namespace Core::UI
