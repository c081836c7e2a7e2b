/*
 * Builds a holder of pages with arrow controls and a row of dots beneath, and repaints the dots
 * when the page changes. Create fills the inherited Pages and controls and the panel's own Dots;
 * OnPageChanged then picks each dot's sprite by comparing its index with currentPage.
 */
#include "core/ui/PagedPanel.h"

#include "core/ui/Style.h"
#include "engine/Node.h"

namespace Core::UI {

namespace {
constexpr float ControlSize = 104;
constexpr float DotSize = 28;
} // namespace

void PagedPanel::OnPageChanged() {
    PageController::OnPageChanged();
    for (std::size_t i = 0; i < Dots.size(); ++i)
        if (Dots[i] && Dots[i]->GetImage()) {
            // currentPage counts from zero like the index into Dots, although the node names count
            // from one: page 0 lights "Dot1".
            bool current = int(i) == currentPage;
            Dots[i]->GetImage()->sprite =
                Engine::Resources::LoadSprite(current ? "Sprites/UI/Glyphs/DotActive" : "Sprites/UI/Glyphs/Dot");
        }
}

PagedPanel* PagedPanel::Create(Engine::Node* parent, Engine::Rect rect, int count) {
    Engine::Node* holder = parent->AddChild("Pages");
    holder->SetRect(rect.x, rect.y, rect.w, rect.h);
    auto* pages = holder->AddComponent<PagedPanel>();
    for (int i = 0; i < count; ++i) {
        Engine::Node* page = holder->AddChild("Page" + std::to_string(i + 1));
        // A page stops 12 units above the controls: a height of 800 leaves it 800 - 104 - 12 =
        // 684.
        page->SetRect(0, 0, rect.w, rect.h - ControlSize - 12);
        pages->Pages.push_back(page);
    }
    float y = rect.h - ControlSize;
    // Three dots take 3 * 28 + 2 * 16 = 116, so the row starts 58 left of the centre and each
    // control stands 40 beyond its end.
    float dotsWidth = float(count) * DotSize + float(count - 1) * 16;
    pages->PrevPageButton =
        Style::IconButton(holder, "PrevPageButton", "Sprites/UI/Glyphs/ArrowLeft",
                          {rect.w / 2 - dotsWidth / 2 - 40 - ControlSize, y, ControlSize, ControlSize})
            .Root;
    pages->NextPageButton = Style::IconButton(holder, "NextPageButton", "Sprites/UI/Glyphs/ArrowRight",
                                              {rect.w / 2 + dotsWidth / 2 + 40, y, ControlSize, ControlSize})
                                .Root;
    // A single page gets no dots, and OnPageChanged then has nothing to loop over.
    if (count > 1)
        for (int i = 0; i < count; ++i) {
            Engine::Node* dot = Style::Picture(holder, "Dot" + std::to_string(i + 1), "Sprites/UI/Glyphs/Dot",
                                               {rect.w / 2 - dotsWidth / 2 + float(i) * (DotSize + 16),
                                                y + (ControlSize - DotSize) / 2, DotSize, DotSize});
            pages->Dots.push_back(dot);
        }
    return pages;
}

} // namespace Core::UI
