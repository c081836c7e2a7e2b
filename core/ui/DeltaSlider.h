#pragma once

#include "engine/Component.h"

namespace Engine {
class Node;
}

namespace Core::UI {

// Three bars drawn over each other that show a value and its change: a gain as the part of the positive bar
// beyond the initial bar, a loss as the part of the negative bar beyond the shortened initial bar.
class DeltaSlider : public Engine::Component {
public:
    Engine::Node* InitSlider = nullptr;
    Engine::Node* PositiveDeltaSlider = nullptr;
    Engine::Node* NegativeDeltaSlider = nullptr;

    // A delta of 0 sets only the initial bar; the two delta bars keep what an earlier call gave them.
    void SetValue(int initValue, int delta, int maxValue);
};

} // namespace Core::UI
