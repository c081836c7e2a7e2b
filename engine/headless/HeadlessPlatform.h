#pragma once

#include "engine/Platform.h"
#include "engine/RecordingAudio.h"
#include "engine/Runtime.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// What the SDL libraries add to the headless backend in a program that links them (engine_headless): real font
// metrics, so layouts and link boxes match the window's, PNG screenshots and the per-user folder. The simulator
// links none of it (engine_headless_base), so it loads no window, display or audio library: text is measured
// roughly and a screenshot fails.
class HeadlessExtras {
public:
    using Maker = std::unique_ptr<HeadlessExtras> (*)();
    virtual ~HeadlessExtras() = default;
    // Null when no font was found.
    virtual TextMeasurer* Fonts() = 0;
    // A picture of the screen's size in pixels, the canvas scaled to it.
    virtual bool Screenshot(Runtime& runtime, const std::string& path, int width, int height) = 0;
    virtual std::string DefaultDataDir() = 0;
    // Set once at start-up by the SDL part; each headless platform made afterwards gets extras of its own.
    static void Provide(Maker maker);
    static std::unique_ptr<HeadlessExtras> Make();
};

// No window: a fixed virtual frame, a virtual screen (1920 x 1080 unless resized) whose shape sets the canvas,
// recording fakes for audio, haptics and opened addresses, and (with the extras) PNG screenshots of the screen's
// size drawn by SDL's software renderer.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(double step = 1.0 / 60.0);
    ~HeadlessPlatform() override;

    bool IsHeadless() const override { return true; }
    void PollEvents(std::vector<InputEvent>&) override {}
    double NextFrame() override { return step; }
    void Draw(Runtime&) override {}
    bool Screenshot(Runtime& runtime, const std::string& path) override;
    bool MayShowFrames() const override { return extras != nullptr; }
    void Resize(int width, int height) override;
    TextMeasurer& Measurer() override;
    AudioBackend& Audio() override { return audio; }
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    void SetKeepAwake(bool awake) override { keepAwake = awake; }
    bool OpenAddress(const std::string& address) override {
        openedAddresses.push_back(address);
        return true;
    }
    std::string DefaultDataDir() override;

    void SetStep(double seconds) { step = seconds; }
    RecordingAudio& GetAudio() { return audio; }

    std::vector<int> vibrations;
    std::vector<std::string> openedAddresses;
    bool keepAwake = false;

private:
    double step;
    int screenWidth = 0;
    int screenHeight = 0;
    RecordingAudio audio;
    std::unique_ptr<HeadlessExtras> extras;
    ApproxMeasurer approx;
};

// A runtime on the headless platform, for tests and tools. Without a data folder it makes a fresh temporary
// one and removes it afterwards.
class HeadlessRuntime : public Runtime {
public:
    struct Options {
        std::string dataDir;
        double step = 1.0 / 60.0;
        bool rethrowHookExceptions = true;
    };
    HeadlessRuntime();
    explicit HeadlessRuntime(Options options);
    ~HeadlessRuntime();

    HeadlessPlatform& Headless() { return *headless; }
    const std::string& DataDir() const { return dataDir; }

private:
    HeadlessPlatform* headless;
    std::string dataDir;
    bool ownsDataDir = false;
};

} // namespace Engine
