/*
 * Draws remaining time as a ring of dots that go out one after another. Each frame the ring asks
 * Left for the share still to run, from 1 down to 0, and Show turns it into a number of lit dots.
 * AddCountdownRing builds the dots, and Start installs a Left driven by the engine's clock.
 */
#include "core/ui/match/CountdownRing.h"

#include "core/ui/Palette.h"
#include "core/ui/Style.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace Core::UI {

void CountdownRing::OnFrame() {
    if (Left) Show(Left());
}

void CountdownRing::Start(float seconds) {
    const double start = Engine::Time::Now();
    // Four seconds into ten this gives 0.6. Past the end it turns negative, which Show treats as
    // zero; a duration of zero or less avoids the division.
    Left = [start, seconds] { return seconds > 0 ? 1.0f - float(Engine::Time::Now() - start) / seconds : 0.0f; };
    Show(1);
}

void CountdownRing::Show(float left) {
    // With 12 dots, 0.51 left is 6.12 shares and lights 7. The small amount subtracted keeps a
    // rounding error just above 6 from lighting a seventh.
    const int count = int(dots.size());
    // A dot stays lit until its whole share has run out, so the last one goes out at the very end.
    const int shown = left <= 0 ? 0 : std::min(count, int(std::ceil(left * float(count) - 1e-4f)));
    if (shown == lit) return;
    lit = shown;
    // Dots go out from the first onwards: with 7 of 12 lit, indices 0 to 4 are spent.
    for (int i = 0; i < count; ++i)
        dots[std::size_t(i)]->GetImage()->color = i >= count - shown ? Palette::Countdown : Palette::CountdownSpent;
}

CountdownRing* AddCountdownRing(Engine::Node* control, float radius, float dotSize) {
    Engine::Node* node = control->AddChild("Countdown");
    node->Stretch();
    auto* ring = node->AddComponent<CountdownRing>();
    const float cx = control->size.x / 2;
    const float cy = control->size.y / 2;
    for (int i = 0; i < CountdownRing::Dots; ++i) {
        // The first dot lies at minus a quarter turn, which puts its centre at cx and cy - radius.
        const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / CountdownRing::Dots;
        // Half the dot's size is taken off because the box is placed by its corner, not its
        // centre.
        const float x = cx + radius * float(std::cos(angle)) - dotSize / 2;
        const float y = cy + radius * float(std::sin(angle)) - dotSize / 2;
        Engine::Node* dot =
            Style::Box(node, "Dot" + std::to_string(i + 1), {x, y, dotSize, dotSize}, Palette::Countdown, dotSize / 2);
        dot->GetImage()->outline = Palette::CountdownOutline;
        dot->GetImage()->outlineWidth = 2;
        ring->dots.push_back(dot);
    }
    ring->Show(1);
    return ring;
}

} // namespace Core::UI
