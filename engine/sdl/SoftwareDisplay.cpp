/*
 * Decides whether a window should be drawn in software, first from environment variables and then,
 * on X11, from the server's extensions.
 */
#include "engine/sdl/SoftwareDisplay.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>
#include <cstring>

namespace Engine {

bool SoftwareOnlyDisplay(SDL_Window* window) {
    if (const char* driver = std::getenv("SDL_RENDER_DRIVER"); driver && *driver) return false;
    // Unset, empty or "0" moves on to the check of the display; "1" answers true without asking
    // the server.
    if (const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
        software && *software && std::strcmp(software, "0"))
        return true;
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL needs the version filled in before it will write to info.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    // The X library is SDL's own, already loaded: asked by name, so the program needs no link to it.
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    void* x11 = SDL_LoadObject("libX11.so.6");
    auto query = x11 ? reinterpret_cast<QueryExtension>(SDL_LoadFunction(x11, "XQueryExtension")) : nullptr;
    // Starts true, so a library or function that can't be found counts as hardware: only a server
    // that denies both DRI3 and DRI2 makes the answer software.
    bool direct = true;
    if (query) {
        int opcode = 0, event = 0, error = 0;
        direct = query(info.info.x11.display, "DRI3", &opcode, &event, &error) ||
                 query(info.info.x11.display, "DRI2", &opcode, &event, &error);
    }
    if (x11) SDL_UnloadObject(x11);
    return !direct;
#else
    (void)window;
    return false;
#endif
}

} // namespace Engine
