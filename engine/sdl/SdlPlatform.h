#pragma once

#include "engine/Platform.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// The real window: SDL2 video with a logical canvas of the window's shape (engine/Canvas.h), mouse and touch as taps,
// SDL2_ttf text, SDL2_image pictures, SDL2_mixer sound and haptics where the device has them.
class SdlPlatform : public Platform {
public:
    struct Options {
        int width = 1600;
        int height = 900;
        bool vsync = true;
        // Every frame counts 1/60 s whatever the clock says, and frames run as fast as they can: scripted runs
        // in a window then repeat exactly, as they do headless.
        bool fixedStep = false;
        std::string title = "Courtcall";
        // Browsers allow sound only after a user's gesture: the device is opened by OpenAudio then.
#ifdef __EMSCRIPTEN__
        bool audioOnRequest = true;
#else
        bool audioOnRequest = false;
#endif
        // Cached pictures the first frame will likely draw: decoded on a thread while the window opens.
        std::vector<std::string> firstPictures;
    };
    // Throws std::runtime_error when no window can be opened (no display).
    explicit SdlPlatform(Options options);
    ~SdlPlatform() override;

    bool IsHeadless() const override {
        return false;
    }
    void PollEvents(std::vector<InputEvent>& out) override;
    double NextFrame() override;
    void Draw(Runtime& runtime) override;
    bool Screenshot(Runtime& runtime, const std::string& path) override;
    void Resize(int width, int height) override;
    TextMeasurer& Measurer() override;
    AudioBackend& Audio() override;
    void Vibrate(int milliseconds) override;
    void SetKeepAwake(bool awake) override;
    bool OpenAddress(const std::string& address) override;
    std::string DefaultDataDir() override;
    // The per-user folder, known before a window is opened.
    static std::string PrefPath();

    // Opens the sound device if it is not open yet (silent until then).
    void OpenAudio();
    // While off, Draw does nothing: a browser page that runs several frames in one animation frame shows only the
    // last of them.
    void SetDrawing(bool on) {
        drawing = on;
    }
    // True once the first frame has been presented (start-up timing).
    bool HasPresented() const {
        return presented;
    }
    // Thread CPU seconds spent building the frame's drawing and in presenting it (where a software rasteriser
    // does its work), summed over all frames.
    double DrawSeconds() const {
        return drawSeconds;
    }
    double PresentSeconds() const {
        return presentSeconds;
    }

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    bool presented = false;
    bool fixedStep = false;
    bool drawing = true;
    double drawSeconds = 0;
    double presentSeconds = 0;
};

} // namespace Engine
