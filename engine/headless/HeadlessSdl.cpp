#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace Engine {

namespace {

class SdlExtras : public HeadlessExtras {
public:
    TextMeasurer* Fonts() override {
        // Made on first use: a program that never measures a text never opens a font.
        if (!fonts) fonts = std::make_unique<FontMeasurer>();
        return fonts->Ok() ? fonts.get() : nullptr;
    }

    bool Screenshot(Runtime& runtime, const std::string& path, int width, int height) override {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!surface) return false;
        SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
        bool ok = false;
        if (software) {
            if (!fonts) fonts = std::make_unique<FontMeasurer>();
            const Vec2 canvas = CanvasSize();
            SDL_RenderSetLogicalSize(software, int(canvas.x), int(canvas.y));
            {
                Renderer renderer(software, *fonts);
                renderer.SetPixelScale(std::min(float(width) / canvas.x, float(height) / canvas.y));
                renderer.Draw(runtime);
            }
            SDL_RenderPresent(software);
            ok = IMG_SavePNG(surface, path.c_str()) == 0;
            if (!ok) Log::Error(std::string("Could not save screenshot: ") + IMG_GetError());
            SDL_DestroyRenderer(software);
        }
        SDL_FreeSurface(surface);
        return ok;
    }

    std::string DefaultDataDir() override {
        char* pref = SDL_GetPrefPath("Courtcall", "Courtcall");
        std::string dir = pref ? pref : "courtcall-data";
        SDL_free(pref);
        return dir;
    }

private:
    std::unique_ptr<FontMeasurer> fonts;
};

// This file is linked as an object of its own into every program that links engine_headless, so the extras are
// there before main runs.
const bool Provided = [] {
    HeadlessExtras::Provide([]() -> std::unique_ptr<HeadlessExtras> { return std::make_unique<SdlExtras>(); });
    return true;
}();

} // namespace

} // namespace Engine
