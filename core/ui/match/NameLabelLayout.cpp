#include "core/ui/match/NameLabelLayout.h"

#include "core/simulation/teams/Player.h"
#include "engine/Node.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

#include <algorithm>
#include <array>

namespace Core::UI {

namespace {

constexpr float PlatePadding = 14;

} // namespace

void NameLabelLayout::Add(Simulation::Player* player, Engine::Node* plate) {
    if (!player || !player->Name) return;
    Entry entry;
    entry.Player = player;
    entry.Label = player->Name;
    entry.Plate = plate;
    entry.Below = player->Name->position.y;
    entries.push_back(std::move(entry));
    order.clear(); // pointers into entries are taken again at the next frame
}

bool NameLabelLayout::IsMoved(const Simulation::Player* player) const {
    for (const Entry& entry : entries)
        if (entry.Player == player) return entry.Slot != 0;
    return false;
}

bool NameLabelLayout::IsHidden(const Simulation::Player* player) const {
    for (const Entry& entry : entries)
        if (entry.Player == player) return entry.Slot == Hidden;
    return false;
}

void NameLabelLayout::OnFrame() {
    // Only what may be seen needs arranging: a simulator's run draws nothing.
    if (!Engine::Runtime::Get().GetPlatform().MayShowFrames()) return;
    Arrange();
}

void NameLabelLayout::Arrange() {
    if (order.size() != entries.size()) {
        order.clear();
        for (Entry& entry : entries)
            order.push_back(&entry);
    }
    // The ball holder first: his name takes the best place. In place, the others keeping their order: a stable
    // partition would take a buffer from the heap every frame.
    auto front = order.begin();
    for (auto it = order.begin(); it != order.end(); ++it)
        if ((*it)->Player->HasPossession()) std::rotate(front++, it, it + 1);

    // The shirts are in the way too: a name should not hide a player's number.
    shirts.clear();
    for (Entry& entry : entries) {
        const Engine::Node* body = entry.Player->GetNode();
        entry.shown = body->IsActiveSelf();
        if (!entry.shown) continue;
        // Players stand in their cells' nodes: only world positions compare.
        entry.at = body->GetWorldPosition();
        if (const Engine::Node* shirt = entry.Player->TShirt) {
            const Engine::Vec2 half = shirt->size * (JerseyShare / 2);
            entry.ShirtHalfWidth = half.x;
            const Engine::Vec2 centre = entry.at + shirt->position;
            shirts.push_back({&entry, Box{centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y}});
        }
    }
    placed.clear();
    for (Entry* entry : order) {
        if (!entry->shown) continue;
        const Engine::Vec2 at = entry->at;
        Engine::Text* text = entry->Label->GetText();
        if (text && text->GetText() != entry->measured) {
            entry->measured = text->GetText();
            // Every name at one size: the label is wide enough for the longest, so none shrinks.
            float width = Engine::Runtime::Get().GetPlatform().Measurer().Width(entry->measured, text->fontSize,
                                                                                text->bold, text->italic);
            entry->width = std::min(width, entry->Label->size.x);
            if (entry->Plate) entry->Plate->size.x = entry->width + PlatePadding;
        }
        const float halfWidth = (entry->width + PlatePadding) / 2;
        const float halfHeight = (entry->Plate ? entry->Plate : entry->Label)->size.y / 2;
        // Under the shirt, above it (clear of the star and injury badges), a row further out on either side, then
        // beside the shirt, right or left.
        const float above = -entry->Below - halfHeight * 0.4f;
        const float row = halfHeight * 2 + 2;
        const float beside = entry->ShirtHalfWidth + halfWidth + 2;
        const std::array<Engine::Vec2, SlotCount> slots = {Engine::Vec2{0, entry->Below},
                                                           {0, above},
                                                           {0, entry->Below + row},
                                                           {0, above - row},
                                                           {beside, 0},
                                                           {-beside, 0}};
        auto boxAt = [&](int slot) {
            const Engine::Vec2 centre = at + slots[slot];
            return Box{centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
        };
        auto freeAt = [&](int slot, float margin) {
            const Box box = boxAt(slot);
            for (const Box& other : placed)
                if (box.Overlaps(other, margin)) return false;
            // The places are clear of the player's own shirt; only the margin would reach it.
            for (const auto& [owner, shirt] : shirts)
                if (owner != entry && box.Overlaps(shirt, margin)) return false;
            return true;
        };
        // Back under the shirt only with room to spare, else the place it had, else the first free one; with none
        // free the name waits hidden, as a name over another is read as neither.
        int slot = Hidden;
        if (freeAt(0, halfHeight * 0.5f))
            slot = 0;
        else if (entry->Slot != Hidden && freeAt(entry->Slot, 0))
            slot = entry->Slot;
        else
            for (int candidate = 0; candidate < SlotCount && slot == Hidden; ++candidate)
                if (freeAt(candidate, 0)) slot = candidate;
        entry->Slot = slot;
        const bool shown = slot != Hidden;
        entry->Label->SetActive(shown);
        if (entry->Plate) entry->Plate->SetActive(shown);
        if (!shown) continue;
        entry->Label->position = slots[slot];
        if (entry->Plate) entry->Plate->position = slots[slot];
        placed.push_back(boxAt(slot));
    }
}

} // namespace Core::UI
