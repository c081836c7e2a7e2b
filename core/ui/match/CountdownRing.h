#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <functional>
#include <vector>

namespace Engine {
class Node;
}

namespace Core::UI {

// A ring of dots around a control that go out one by one, clockwise from the top, as its time runs out: the
// whistle's wait for a tap, the injury and back-court calls' offers. It follows either a share reported by the
// control's owner or a timer of its own.
class CountdownRing : public Engine::Component {
public:
    static constexpr int Dots = 24;

    // The share of the time still to run, 1 to 0, asked every frame while the ring is shown.
    std::function<float()> Left;

    void OnFrame() override;
    // Counts down the given seconds of scaled time from now, as the match's own waits run.
    void Start(float seconds);
    // Lights the dots for a share of the time left.
    void Show(float left);
    int LitDots() const { return lit; }

private:
    friend CountdownRing* AddCountdownRing(Engine::Node*, float, float);
    std::vector<Engine::Node*> dots;
    int lit = -1;
};

// The ring ("Countdown", filling the control) with its dots on a circle of the radius around the control's
// centre, full until it is told otherwise.
CountdownRing* AddCountdownRing(Engine::Node* control, float radius, float dotSize);

} // namespace Core::UI
