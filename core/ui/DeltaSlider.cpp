/*
 * Turns a value and its change into the fill of three stacked bars, skipping a bar whose node or
 * slider is missing.
 */
#include "core/ui/DeltaSlider.h"

#include "engine/Node.h"

#include <algorithm>

namespace Core::UI {

namespace {

Engine::Slider* SliderOf(Engine::Node* node) {
    return node ? node->GetSlider() : nullptr;
}

void Set(Engine::Node* node, int value) {
    if (auto* slider = SliderOf(node)) slider->value = float(value);
}

} // namespace

void DeltaSlider::SetValue(int initValue, int delta, int maxValue) {
    for (Engine::Node* node : {InitSlider, PositiveDeltaSlider, NegativeDeltaSlider})
        if (auto* slider = SliderOf(node)) slider->max = float(maxValue);
    if (delta == 0) {
        Set(InitSlider, initValue);
    } else if (delta > 0) {
        // In 64 bits: a large gain must not wrap round.
        Set(PositiveDeltaSlider, int(std::min<long long>(maxValue, (long long)initValue + delta)));
        // A gain of 30 on 60 with a maximum of 100 gives positive 90, initial 60, negative 0.
        Set(InitSlider, initValue);
        Set(NegativeDeltaSlider, 0);
    } else {
        Set(PositiveDeltaSlider, 0);
        Set(NegativeDeltaSlider, initValue);
        // A loss of 20 on 60 gives negative 60 and initial 40; a loss larger than the value stops
        // at 0.
        Set(InitSlider, int(std::max<long long>(0, (long long)initValue + delta)));
    }
}

} // namespace Core::UI
