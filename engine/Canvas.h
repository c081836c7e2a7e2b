#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// Scenes are built on a 1920 x 1080 design frame. The logical canvas follows the window's shape instead: 1080 high
// and wider on a wide screen (up to MaxCanvasLength), 1920 wide and taller on a squarer one, so no screen shows
// bars; the design frame sits at its centre. A portrait window gets a portrait canvas, 1080 wide, for the prompt
// that asks to turn the phone.
inline constexpr float DesignWidth = 1920;
inline constexpr float DesignHeight = 1080;
inline constexpr float MaxCanvasLength = 2560;

// The canvas a window of that many pixels (or points) shows.
Vec2 CanvasFor(float windowWidth, float windowHeight);
// The current canvas, set by the backend whenever the window's shape changes; 1920 x 1080 until then.
Vec2 CanvasSize();
void SetCanvasSize(Vec2 size);
// Where the design frame lies on the canvas.
Rect DesignFrame();
bool IsPortrait();

struct ScreenSize {
    int width = 0;
    int height = 0;
};
// "2400x1080": whole numbers from 1 to 16384; nothing for anything else.
std::optional<ScreenSize> ParseScreenSize(std::string_view text);

// Which edge of the canvas a node keeps to along one axis: the left or top (Start), the right or bottom (End).
enum class Edge : std::int8_t { None = 0, Start = -1, End = 1 };

} // namespace Engine
