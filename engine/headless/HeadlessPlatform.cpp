#include "engine/headless/HeadlessPlatform.h"

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>

namespace Engine {

HeadlessPlatform::HeadlessPlatform(double stepValue) : step(stepValue) {}

HeadlessPlatform::~HeadlessPlatform() = default;

TextMeasurer& HeadlessPlatform::Measurer() {
    // Real font metrics keep layouts and link boxes the same as in the window.
    if (!fonts) fonts = std::make_unique<FontMeasurer>();
    if (fonts->Ok()) return *fonts;
    return approx;
}

bool HeadlessPlatform::Screenshot(Runtime& runtime, const std::string& path) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, int(CanvasWidth), int(CanvasHeight), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    bool ok = false;
    if (software) {
        if (!fonts) fonts = std::make_unique<FontMeasurer>();
        {
            Renderer renderer(software, *fonts);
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

std::string HeadlessPlatform::DefaultDataDir() {
    char* pref = SDL_GetPrefPath("Courtcall", "Courtcall");
    std::string dir = pref ? pref : "courtcall-data";
    SDL_free(pref);
    return dir;
}

HeadlessRuntime::HeadlessRuntime() : HeadlessRuntime(Options{}) {}

HeadlessRuntime::HeadlessRuntime(Options options) : Runtime(std::make_unique<HeadlessPlatform>(options.step)) {
    headless = static_cast<HeadlessPlatform*>(&GetPlatform());
    SetRethrowHookExceptions(options.rethrowHookExceptions);
    dataDir = options.dataDir;
    if (dataDir.empty()) {
        // In memory where the system offers it: tests and tools save careers often, and need no disk for it.
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        std::string pattern = (base / "courtcall-test-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) {
            dataDir = made;
            ownsDataDir = true;
        }
    }
    FileSystem::SetDataDir(dataDir);
    Preferences::Reload();
}

HeadlessRuntime::~HeadlessRuntime() {
    if (ownsDataDir) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
}

} // namespace Engine
