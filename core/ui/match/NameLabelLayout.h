#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <string>
#include <vector>

namespace Engine {
class Node;
}

namespace Core::Simulation {
class Player;
}

namespace Core::UI {

// The players' names, all at one size, sit under their shirts. When a name would cover another or a shirt, it
// moves above its shirt, a row further out or beside it, and goes back only once there is clear room below, so that
// names do not flicker as players pass each other; where no place is free it waits hidden. The ball holder's name is
// placed first. The plate behind a name fits the name.
class NameLabelLayout : public Engine::Component {
public:
    // Each player's name label and the plate behind it (if any), moved together.
    void Add(Simulation::Player* player, Engine::Node* plate);
    void OnFrame() override;
    // One pass of placing the names where the players stand now.
    void Arrange();

    static constexpr int SlotCount = 6;
    // The jersey's share of its square token, whose corners are clear.
    static constexpr float JerseyShare = 0.8f;

    // Whether that player's name has moved from under his shirt, or waits hidden (for tests).
    bool IsMoved(const Simulation::Player* player) const;
    bool IsHidden(const Simulation::Player* player) const;

private:
    struct Entry {
        Simulation::Player* Player = nullptr;
        Engine::Node* Label = nullptr;
        Engine::Node* Plate = nullptr;
        float Below = 0; // the label's offset from the player's centre as built
        int Slot = 0;    // 0 under the shirt, then above, a row further down or up, right or left of it; or Hidden
        float ShirtHalfWidth = 0;
        std::string measured; // the name whose width is known
        float width = 0;
        bool shown = false; // this frame: the player is on the court, at this world position
        Engine::Vec2 at;
    };
    std::vector<Entry> entries;
    std::vector<Entry*> order;
    struct Box {
        float left, top, right, bottom;
        bool Overlaps(const Box& other, float margin) const {
            return left - margin < other.right && other.left < right + margin && top - margin < other.bottom &&
                   other.top < bottom + margin;
        }
    };
    static constexpr int Hidden = -1;
    std::vector<std::pair<const Entry*, Box>> shirts; // kept between frames: no allocation per frame
    std::vector<Box> placed;
};

} // namespace Core::UI
