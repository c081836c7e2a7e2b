#pragma once

struct SDL_Window;

namespace Engine {

// True when the window's display has no graphics hardware behind it (an X server without direct rendering, such
// as a virtual framebuffer, or software GL asked for). OpenGL there is emulated on the processor by a driver that
// compiles its shaders at run time and keeps its own copy of every texture: SDL's software renderer draws the
// same pictures with a fraction of the start-up time and memory. SDL_RENDER_DRIVER, when set, decides instead.
bool SoftwareOnlyDisplay(SDL_Window* window);

} // namespace Engine
