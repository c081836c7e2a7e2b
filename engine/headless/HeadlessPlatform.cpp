/*
 * Runs the engine without a window, for tests and tools. HeadlessRuntime builds the platform,
 * settles on a data folder, points FileSystem at it and then reloads Preferences. The platform
 * asks its optional extras for fonts, screenshots and the default folder, and has a fallback or a
 * logged failure for when there are none.
 */
#include "engine/headless/HeadlessPlatform.h"

#include "engine/Canvas.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"

#include <cstdlib>
#include <filesystem>

namespace Engine {

namespace {

// Set to null at compile time, so a Provide call made during another file's static initialization
// is not overwritten later.
HeadlessExtras::Maker extrasMaker = nullptr;

} // namespace

void HeadlessExtras::Provide(Maker maker) {
    extrasMaker = maker;
}

std::unique_ptr<HeadlessExtras> HeadlessExtras::Make() {
    return extrasMaker ? extrasMaker() : nullptr;
}

// The extras are made here, so a maker provided afterwards does not reach this platform.
HeadlessPlatform::HeadlessPlatform(double stepValue) : step(stepValue), extras(HeadlessExtras::Make()) {
    // A test never inherits the screen an earlier one in the same process resized.
    Resize(int(DesignWidth), int(DesignHeight));
}

void HeadlessPlatform::Resize(int width, int height) {
    screenWidth = width;
    screenHeight = height;
    // The canvas size is shared state outside this object, which is why the constructor sets it
    // again.
    SetCanvasSize(CanvasFor(float(width), float(height)));
}

HeadlessPlatform::~HeadlessPlatform() = default;

TextMeasurer& HeadlessPlatform::Measurer() {
    // Falls back to the rough measurer both without extras and when the extras have no font.
    if (TextMeasurer* fonts = extras ? extras->Fonts() : nullptr) return *fonts;
    return approx;
}

bool HeadlessPlatform::Screenshot(Runtime& runtime, const std::string& path) {
    if (extras) return extras->Screenshot(runtime, path, screenWidth, screenHeight);
    Log::Error("Could not save screenshot " + path + ": this program draws nothing");
    return false;
}

std::string HeadlessPlatform::DefaultDataDir() {
    return extras ? extras->DefaultDataDir() : "courtcall-data";
}

HeadlessRuntime::HeadlessRuntime() : HeadlessRuntime(Options{}) {}

HeadlessRuntime::HeadlessRuntime(Options options) : Runtime(std::make_unique<HeadlessPlatform>(options.step)) {
    // The downcast holds because the base was constructed with a HeadlessPlatform just above.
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
        // mkdtemp replaces the X's inside the pattern itself, so it needs a writable string.
        // Ownership is taken only on success, so a folder passed in by the caller is never
        // deleted.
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
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
}

} // namespace Engine
