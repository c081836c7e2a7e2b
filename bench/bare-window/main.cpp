// The anchor for the game's start-up and memory figures: an SDL window with a renderer that draws one frame
// and does nothing else. It opens the window as the game's window backend does, so the two differ only by the
// game.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    // --stay SECONDS keeps the window open and still afterwards (for its memory and CPU at rest); --software
    // draws with SDL's software renderer straight into the window, as the game does on a display without
    // graphics hardware.
    double stay = 0;
    bool software = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--stay") == 0 && i + 1 < argc) stay = std::atof(argv[i + 1]);
        if (std::strcmp(argv[i], "--software") == 0) software = true;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare-window: no display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1600, 900,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window
            ? SDL_CreateRenderer(
                  window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
            : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare-window: no renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 30, 60, 90, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // The line a start-up measurement waits for, as the game prints it.
    std::printf("first frame drawn\n");
    std::fflush(stdout);
    for (Uint32 end = SDL_GetTicks() + Uint32(stay * 1000); SDL_GetTicks() < end;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) end = 0;
        SDL_Delay(100);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
