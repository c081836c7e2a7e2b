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

void NameLabelLayout::OnFrame() {
    // Only what is drawn needs arranging: like the engine's own layout pass, none runs without a window.
    if (Engine::Runtime::Get().GetPlatform().IsHeadless()) return;
    Arrange();
}

void NameLabelLayout::Arrange() {
    if (order.size() != entries.size()) {
        order.clear();
        for (Entry& entry : entries)
            order.push_back(&entry);
    }
    // The ball holder first: his name keeps its place under the shirt.
    std::stable_partition(order.begin(), order.end(), [](const Entry* e) { return e->Player->HasPossession(); });

    // The shirts are in the way too: a name should not hide another player's number.
    shirts.clear();
    for (Entry& entry : entries) {
        const Engine::Node* body = entry.Player->GetNode();
        entry.shown = body->IsActiveSelf();
        if (!entry.shown) continue;
        // Players stand in their cells' nodes: only world positions compare.
        entry.at = body->GetWorldPosition();
        if (const Engine::Node* shirt = entry.Player->TShirt) {
            const Engine::Vec2 half = shirt->size * 0.4f;
            shirts.push_back(
                {&entry, Box{entry.at.x - half.x, entry.at.y - half.y, entry.at.x + half.x, entry.at.y + half.y}});
        }
    }
    placed.clear();
    for (Entry* entry : order) {
        if (!entry->shown) continue;
        const Engine::Vec2 at = entry->at;
        Engine::Text* text = entry->Label->GetText();
        if (text && text->GetText() != entry->measured) {
            entry->measured = text->GetText();
            // The label shrinks a name to fit its box, so no name is wider than the box.
            float width = Engine::Runtime::Get().GetPlatform().Measurer().Width(entry->measured, text->fontSize,
                                                                                text->bold, text->italic);
            entry->width = std::min(width, entry->Label->size.x);
            if (entry->Plate) entry->Plate->size.x = entry->width + PlatePadding;
        }
        const float halfWidth = (entry->width + PlatePadding) / 2;
        const float halfHeight = (entry->Plate ? entry->Plate : entry->Label)->size.y / 2;
        // Under the shirt, above it (clear of the star and injury badges), then a row further out on either side.
        const float above = -entry->Below - halfHeight * 0.4f;
        const float row = halfHeight * 2 + 2;
        const std::array<float, SlotCount> slots = {entry->Below, above, entry->Below + row, above - row};
        auto boxAt = [&](int slot) {
            const Engine::Vec2 centre = at + Engine::Vec2{entry->Label->position.x, slots[slot]};
            return Box{centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
        };
        auto freeAt = [&](int slot, float margin) {
            const Box box = boxAt(slot);
            for (const Box& other : placed)
                if (box.Overlaps(other, margin)) return false;
            for (const auto& [owner, shirt] : shirts)
                if (owner != entry && box.Overlaps(shirt, margin)) return false;
            return true;
        };
        int slot = 0;
        if (!freeAt(0, halfHeight * 0.5f)) { // back under the shirt only with room to spare
            slot = entry->Slot;
            if (!freeAt(slot, 0)) {
                slot = 0;
                for (int candidate = 0; candidate < SlotCount; ++candidate)
                    if (freeAt(candidate, 0)) {
                        slot = candidate;
                        break;
                    }
            }
        }
        entry->Slot = slot;
        entry->Label->position.y = slots[slot];
        if (entry->Plate) entry->Plate->position.y = slots[slot];
        placed.push_back(boxAt(slot));
    }
}

} // namespace Core::UI
