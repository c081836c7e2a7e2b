#pragma once

#include "engine/Math.h"

namespace Engine {

// A bar that shows a value between min and max (display only).
struct Slider {
    float min = 0;
    float max = 1;
    float value = 0;
    Color fill = Color::Rgb(0xFCA311);
    Color background = Color::Rgb(0x2B3A5A);

    float Normalized() const { return max > min ? (value - min) / (max - min) : 0; }
};

} // namespace Engine
