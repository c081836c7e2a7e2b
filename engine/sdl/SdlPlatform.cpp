/*
 * Runs the game's window on SDL: it turns SDL events into input events, paces the loop, draws and
 * presents frames, and gives access to sound, haptics and the per-user folder. PollEvents first
 * fits the canvas to the window. Draw then presents only if the drawer drew something, and
 * NextFrame uses that result to decide whether it must wait by itself. The redraw flag links these
 * steps: a new shape, a window event or a screenshot sets it, and the next completed drawing
 * clears it. Sound stays on a silent backend until OpenAudio succeeds.
 */
#include "engine/sdl/SdlPlatform.h"

#include "engine/Background.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RecordingAudio.h"
#include "engine/Runtime.h"
#include "engine/render/RasterPrefetch.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/SoftwareDisplay.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <stdexcept>

namespace Engine {

struct SdlPlatform::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Haptic* haptic = nullptr;
    std::unique_ptr<FontMeasurer> fonts;
    std::unique_ptr<Renderer> drawer;
    MixerAudio mixer;
    RecordingAudio silent;
    bool audioOpen = false;
    bool audioAfterFirstFrame = false;
    bool vsync = false;
    // The window shows the last frame drawn until something on it changes, or the system asks for it again.
    bool redraw = true;
    bool presentedLastFrame = false;
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
    bool pointerDown = false;
    Vec2 downAt;
    Vec2 lastPointer;
    bool dragging = false;
    bool textInput = false;

    int outputWidth = 0;
    int outputHeight = 0;

    // Output pixels per canvas unit, taken from the tighter axis: a 1920 by 1080 canvas on a 3840
    // by 1620 output gives min(2, 1.5) = 1.5. The floor of 0.25 keeps a tiny or empty output from
    // giving a scale near zero.
    float PixelScale() const {
        const Vec2 canvas = CanvasSize();
        return std::max(0.25f, std::min(float(outputWidth) / canvas.x, float(outputHeight) / canvas.y));
    }
    // The logical size also makes SDL report mouse button and motion events in canvas units, which
    // PollEvents relies on.
    void SetLogicalSize() const {
        const Vec2 canvas = CanvasSize();
        SDL_RenderSetLogicalSize(renderer, int(canvas.x), int(canvas.y));
    }
    // Looked at every frame rather than only on a resize event: a browser's page may change the canvas's size
    // without one reaching SDL.
    void FollowWindowShape() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        if (w == outputWidth && h == outputHeight) return;
        outputWidth = w;
        outputHeight = h;
        // The canvas size must change first, since SetLogicalSize reads it back.
        SetCanvasSize(CanvasFor(float(w), float(h)));
        SetLogicalSize();
        redraw = true;
    }
};

SdlPlatform::SdlPlatform(Options options) : impl(std::make_unique<Impl>()), fixedStep(options.fixedStep) {
#ifndef __EMSCRIPTEN__
    // Created before SDL starts, so that decoding overlaps with the opening of the window.
    auto prefetch = std::make_unique<RasterPrefetch>(std::move(options.firstPictures));
#else
    std::unique_ptr<RasterPrefetch> prefetch;
#endif
    // Touches arrive as mouse events, so PollEvents handles one kind of pointer; the mouse in turn
    // makes no touch events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("no display: ") + SDL_GetError());
    // The sound device opens once the first frame is on the window (it needs no picture to wait for it).
    impl->audioAfterFirstFrame = !options.audioOnRequest;
    // Haptics are optional: without a device that can rumble the pointer stays null, and Vibrate
    // does nothing.
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
        impl->haptic = SDL_HapticOpen(0);
        if (impl->haptic && SDL_HapticRumbleInit(impl->haptic) != 0) {
            SDL_HapticClose(impl->haptic);
            impl->haptic = nullptr;
        }
    }
    IMG_Init(IMG_INIT_PNG);
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) throw std::runtime_error(std::string("could not open a window: ") + SDL_GetError());
    std::uint32_t flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    // Fixed steps must not wait for the display, or scripted runs would be held to its refresh
    // rate.
    if (options.vsync && !options.fixedStep) flags |= SDL_RENDERER_PRESENTVSYNC;
    if (SoftwareOnlyDisplay(impl->window)) {
        // Drawn straight into the window's own pixels, not through a texture of an emulated OpenGL.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    }
    // Reached with a renderer already made only on a software display. Otherwise the accelerated
    // one is tried, then the software one, and only when that fails too does the constructor
    // throw.
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, flags);
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) throw std::runtime_error(std::string("could not create a renderer: ") + SDL_GetError());
    SDL_RendererInfo info;
    // Vsync is a request that the driver may not grant, so NextFrame goes by what the renderer
    // reports.
    if (SDL_GetRendererInfo(impl->renderer, &info) == 0) impl->vsync = info.flags & SDL_RENDERER_PRESENTVSYNC;
    impl->FollowWindowShape();
    impl->fonts = std::make_unique<FontMeasurer>();
    impl->drawer = std::make_unique<Renderer>(impl->renderer, *impl->fonts, std::move(prefetch));
    // Brings SDL in line with textInput, which starts false; PollEvents acts only when the wanted
    // state differs from it.
    SDL_StopTextInput();
}

void SdlPlatform::OpenAudio() {
    // audioOpen becomes true only when both the subsystem and the mixer open, so a later call can
    // try again after a failure.
    if (!impl->audioOpen && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) impl->audioOpen = impl->mixer.Open();
}

SdlPlatform::~SdlPlatform() {
    // The drawer was built on the renderer and the fonts, so it goes before both, and the renderer
    // goes before its window.
    impl->drawer.reset();
    impl->fonts.reset();
    if (impl->haptic) SDL_HapticClose(impl->haptic);
    if (impl->renderer) SDL_DestroyRenderer(impl->renderer);
    if (impl->window) SDL_DestroyWindow(impl->window);
    IMG_Quit();
    SDL_Quit();
}

void SdlPlatform::PollEvents(std::vector<InputEvent>& out) {
    // Text input follows the focused field (the on-screen keyboard on a phone).
    bool wantText = Runtime::Exists() && Runtime::Get().FocusedField();
    if (wantText != impl->textInput) {
        impl->textInput = wantText;
        wantText ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    impl->FollowWindowShape();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            out.push_back({InputEvent::Kind::Quit, {}, 0, {}});
            break;
        case SDL_WINDOWEVENT:
            // Shown again, uncovered, resized: what the window holds may be gone.
            impl->redraw = true;
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            impl->redraw = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_TERMINATING:
            out.push_back({InputEvent::Kind::Suspend, {}, 0, {}});
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Nothing is sent on the press: only later movement or the release tells a scroll from
            // a tap.
            if (e.button.button == SDL_BUTTON_LEFT) {
                impl->pointerDown = true;
                impl->dragging = false;
                impl->downAt = impl->lastPointer = {float(e.button.x), float(e.button.y)};
            }
            break;
        case SDL_MOUSEMOTION:
            if (impl->pointerDown) {
                Vec2 p{float(e.motion.x), float(e.motion.y)};
                // The distance is the sum of both axes in canvas units: 12 across and 12 down is
                // 24 and still a tap, 10 and 15 is 25 and a drag. Once begun, a drag lasts until
                // the next press, even if the pointer comes back.
                if (!impl->dragging && std::abs(p.y - impl->downAt.y) + std::abs(p.x - impl->downAt.x) > 24)
                    impl->dragging = true;
                // The scroll carries the point of the press, not the current one. Moving up from y
                // 500 to 470 gives +30. Since lastPointer also follows the movement below the
                // threshold, that part is not made up for with a jump.
                if (impl->dragging)
                    out.push_back({InputEvent::Kind::Scroll, impl->downAt, impl->lastPointer.y - p.y, {}});
                impl->lastPointer = p;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // A release without a recorded left press is ignored, and one that ends a drag is no
            // tap.
            if (e.button.button == SDL_BUTTON_LEFT && impl->pointerDown) {
                impl->pointerDown = false;
                if (!impl->dragging)
                    out.push_back({InputEvent::Kind::Tap, {float(e.button.x), float(e.button.y)}, 0, {}});
            }
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            // SDL_GetMouseState answers in window coordinates, unlike the button and motion
            // events, so the point is converted to the canvas here.
            SDL_GetMouseState(&x, &y);
            float lx = 0, ly = 0;
            SDL_RenderWindowToLogical(impl->renderer, x, y, &lx, &ly);
            // One wheel notch towards the user has y = -1 and gives +60, the same sign as dragging
            // upwards.
            out.push_back({InputEvent::Kind::Scroll, {lx, ly}, -60.0f * float(e.wheel.y), {}});
            break;
        }
        case SDL_TEXTINPUT:
            out.push_back({InputEvent::Kind::Text, {}, 0, e.text.text});
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_BACKSPACE)
                out.push_back({InputEvent::Kind::Backspace, {}, 0, {}});
            else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                out.push_back({InputEvent::Kind::Enter, {}, 0, {}});
            else if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                out.push_back({InputEvent::Kind::Back, {}, 0, {}});
            break;
        default:
            break;
        }
    }
}

double SdlPlatform::NextFrame() {
    if (fixedStep) return 1.0 / 60.0;
    using Clock = std::chrono::steady_clock;
    auto now = Clock::now();
    double elapsed = std::chrono::duration<double>(now - impl->last).count();
    // Without a present that waits for the display, the loop keeps to 60 Hz on its own.
    if ((!impl->vsync || !impl->presentedLastFrame) && elapsed < 1.0 / 60.0) {
        // After 10 ms about 6.67 ms remain, cut to a delay of 6. The clock is read again because a
        // delay can last longer than asked.
        SDL_Delay(std::uint32_t((1.0 / 60.0 - elapsed) * 1000));
        now = Clock::now();
        elapsed = std::chrono::duration<double>(now - impl->last).count();
    }
    // The real time is stored, not the capped one: after ten seconds away the game advances by a
    // third of a second and the rest is dropped.
    impl->last = now;
    // A resumed app must not jump ahead.
    return std::min(elapsed, 1.0 / 3.0);
}

namespace {
// Processor time of this thread only, so waiting for the display inside a present hardly counts.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}
} // namespace

void SdlPlatform::Draw(Runtime& runtime) {
    // Cleared before the early returns, so a frame that presents nothing makes NextFrame wait by
    // itself.
    impl->presentedLastFrame = false;
    if (!drawing) return;
    double start = ThreadSeconds();
    impl->drawer->SetPixelScale(impl->PixelScale());
    // The second argument is true when the window's content still holds, which lets the drawer
    // skip an unchanged frame; false means nothing new to present.
    const bool drawnAgain = impl->drawer->Draw(runtime, !impl->redraw);
    double drawn = ThreadSeconds();
    drawSeconds += drawn - start;
    if (!drawnAgain) return;
    impl->redraw = false;
    SDL_RenderPresent(impl->renderer);
    double shown = ThreadSeconds();
    presentSeconds += shown - drawn;
    presented = true;
    impl->presentedLastFrame = true;
    if (impl->audioAfterFirstFrame) {
        // Cleared before the attempt, so a missing device is not tried again on every frame.
        impl->audioAfterFirstFrame = false;
        OpenAudio();
    }
}

bool SdlPlatform::Screenshot(Runtime& runtime, const std::string& path) {
    // Drawn again into a target of the canvas's size, so the picture has the canvas's logical pixels whatever the
    // window's size.
    const Vec2 canvas = CanvasSize();
    const int width = int(canvas.x), height = int(canvas.y);
    SDL_Texture* target =
        SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) return false;
    SDL_SetRenderTarget(impl->renderer, target);
    // Set again for the new target. One canvas unit is then one pixel, hence the scale of 1; the
    // next Draw puts the window's scale back.
    impl->SetLogicalSize();
    impl->drawer->SetPixelScale(1);
    impl->drawer->Draw(runtime);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // The pixels are read from the current target, so this has to come before the switch back to
    // the window.
    bool ok = surface && SDL_RenderReadPixels(impl->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                              surface->pitch) == 0;
    SDL_SetRenderTarget(impl->renderer, nullptr);
    impl->SetLogicalSize();
    SDL_DestroyTexture(target);
    // The drawer's latest drawing went into the texture, so the window's next frame must not be
    // skipped as unchanged.
    impl->redraw = true;
    if (ok) ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (surface) SDL_FreeSurface(surface);
    return ok;
}

void SdlPlatform::Resize(int width, int height) {
    SDL_SetWindowSize(impl->window, width, height);
    // Followed at once, so the canvas has its new shape before the next PollEvents.
    impl->FollowWindowShape();
}

TextMeasurer& SdlPlatform::Measurer() {
    return *impl->fonts;
}

AudioBackend& SdlPlatform::Audio() {
    // The answer changes when the device opens: a reference kept from before still leads to the
    // silent backend.
    if (impl->audioOpen) return impl->mixer;
    return impl->silent;
}

void SdlPlatform::Vibrate(int milliseconds) {
    if (impl->haptic) SDL_HapticRumblePlay(impl->haptic, 0.75f, std::uint32_t(milliseconds));
}

void SdlPlatform::SetKeepAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool SdlPlatform::OpenAddress(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

std::string SdlPlatform::DefaultDataDir() {
    return PrefPath();
}

std::string SdlPlatform::PrefPath() {
    // SDL creates the folder if needed and leaves the string to the caller to free. On failure it
    // gives null, and a relative folder is used instead.
    char* pref = SDL_GetPrefPath("Courtcall", "Courtcall");
    std::string dir = pref ? pref : "courtcall-data";
    SDL_free(pref);
    return dir;
}

} // namespace Engine
