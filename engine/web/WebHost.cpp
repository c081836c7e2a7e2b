#include "engine/web/WebHost.h"

#include "engine/Automation.h"
#include "engine/Background.h"
#include "engine/Canvas.h"
#include "engine/Device.h"
#include "engine/FileSystem.h"
#include "engine/InputField.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Text.h"
#include "engine/sdl/SdlPlatform.h"

#include <cstdio>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <memory>
#include <string>

namespace Engine::Web {

namespace {

// What a test driver reads from the console.
void ReportExit(Runtime& runtime) {
    Automation* automation = runtime.GetAutomation();
    if (!automation) {
        std::printf("courtcall: quit with %d\n", runtime.ExitCode());
    } else if (runtime.ExitCode() == 0) {
        std::printf("courtcall: script passed\n");
    } else {
        std::string reason = automation->Failure();
        if (reason.empty()) reason = "exit code " + std::to_string(runtime.ExitCode());
        std::printf("courtcall: script failed: %s\n", reason.c_str());
    }
    std::fflush(stdout);
}

struct FrameStats {
    long long frames = 0;
    double milliseconds = 0;
};
FrameStats stats;
bool firstFrameDrawn = false;

void Frame(void* arg) {
    auto& runtime = *static_cast<Runtime*>(arg);
    // A test page may ask for several frames per animation frame (with fixed steps a script then plays its
    // matches faster than real time); only the last one is seen.
    const int steps = EM_ASM_INT({ return Module.framesPerPaint || 1; });
    auto* window = dynamic_cast<SdlPlatform*>(&runtime.GetPlatform());
    for (int i = 0; i < steps && !runtime.IsQuitRequested(); ++i) {
        if (window) window->SetDrawing(i + 1 == steps);
        double start = emscripten_get_now();
        runtime.Step();
        stats.milliseconds += emscripten_get_now() - start;
        ++stats.frames;
        if (!firstFrameDrawn) {
            firstFrameDrawn = true;
            EM_ASM({
                if (Module.onFirstFrame) Module.onFirstFrame();
            });
        }
    }
    // A focused input field raises the phone's keyboard: the page focuses an input element of its own, whose
    // typing comes back through courtcall_type.
    static bool keyboardShown = false;
    if (bool wanted = runtime.FocusedField() != nullptr; wanted != keyboardShown) {
        keyboardShown = wanted;
        EM_ASM(
            {
                if (Module.setKeyboard) Module.setKeyboard($0);
            },
            wanted);
    }
    if (!runtime.IsQuitRequested()) return;
    emscripten_cancel_main_loop();
    FlushStorage();
    ReportExit(runtime);
    EM_ASM(
        {
            if (Module.onGameQuit) Module.onGameQuit($0);
        },
        runtime.ExitCode());
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* arg) {
    if (!event->hidden) return EM_FALSE;
    // A hidden tab gets no more animation frames and may be frozen or closed: what must be kept is kept now.
    static_cast<Runtime*>(arg)->NotifySuspend();
    FlushStorage();
    return EM_FALSE;
}

// The browser's download for an export, its file picker for an import (see the page's exportFile, importFile).
class BrowserFileExchange : public Device::FileExchange {
public:
    bool Export(const std::string& path, const std::string& downloadName) override {
        return EM_ASM_INT({ return Module.exportFile ? Module.exportFile(UTF8ToString($0), UTF8ToString($1)) : 0; },
                          path.c_str(), downloadName.c_str()) != 0;
    }
    void Import(const std::string& path, const std::string& keepPreviousAs) override {
        EM_ASM(
            {
                if (Module.importFile) Module.importFile(UTF8ToString($0), UTF8ToString($1));
            },
            path.c_str(), keepPreviousAs.c_str());
    }
};

} // namespace

void FlushStorage() {
    EM_ASM({
        if (Module.flushStorage) Module.flushStorage();
    });
}

void RunMainLoop(Runtime& runtime) {
    FileSystem::SetChangeListener(FlushStorage);
    Device::SetFileExchange(std::make_unique<BrowserFileExchange>());
    emscripten_set_visibilitychange_callback(&runtime, EM_FALSE, OnVisibilityChange);
    EM_ASM({
        if (Module.onGameStarted) Module.onGameStarted();
    });
    emscripten_set_main_loop_arg(Frame, &runtime, 0, 1);
    __builtin_unreachable();
}

} // namespace Engine::Web

// What the page's test driver asks between frames: a node's place on the canvas (so it can touch it), its
// text and state, the scene, the time a frame takes; and the generator's seed, as a script's "seed" sets it.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* courtcall_rect(const char* path) {
    static std::string answer;
    auto& runtime = Engine::Runtime::Get();
    runtime.ApplyLayout();
    Engine::Node* node = runtime.FindNode(path);
    if (!node) return "";
    Engine::Rect r = node->GetWorldRect();
    answer = std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " + std::to_string(r.h);
    return answer.c_str();
}

// The logical canvas, which follows the page's shape: "2399 1080" on a 20:9 phone.
EMSCRIPTEN_KEEPALIVE const char* courtcall_canvas() {
    static std::string answer;
    const Engine::Vec2 size = Engine::CanvasSize();
    answer = std::to_string(int(size.x)) + " " + std::to_string(int(size.y));
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE int courtcall_check(const char* path, const char* state) {
    auto& runtime = Engine::Runtime::Get();
    runtime.ApplyLayout();
    std::string why;
    return Engine::Automation::CheckState(runtime, path, state, why) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* courtcall_text(const char* path) {
    static std::string answer;
    auto& runtime = Engine::Runtime::Get();
    runtime.ApplyLayout();
    Engine::Node* node = runtime.FindNode(path);
    answer = !node                   ? ""
             : node->GetInputField() ? node->GetInputField()->GetText()
             : node->GetText()       ? node->GetText()->GetPlainText()
                                     : "";
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* courtcall_scene() {
    auto* scene = Engine::Runtime::Get().GetScene();
    static std::string answer;
    answer = scene ? scene->GetName() : "";
    return answer.c_str();
}

// Text typed on the page's keyboard, and its backspace (0) and enter (1) keys.
EMSCRIPTEN_KEEPALIVE void courtcall_type(const char* text) {
    Engine::Runtime::Get().InjectEvent({Engine::InputEvent::Kind::Text, {}, 0, text});
}

EMSCRIPTEN_KEEPALIVE void courtcall_key(int key) {
    using Kind = Engine::InputEvent::Kind;
    Engine::Runtime::Get().InjectEvent({key == 0 ? Kind::Backspace : Kind::Enter, {}, 0, {}});
}

// Whether a tap at this canvas point would reach an input field: the page must focus its keyboard within the
// touch's own event, or a phone shows none.
EMSCRIPTEN_KEEPALIVE int courtcall_field_at(double x, double y) {
    auto& runtime = Engine::Runtime::Get();
    runtime.ApplyLayout();
    Engine::Node* node = runtime.HitTest({float(x), float(y)});
    return node && node->GetInputField() ? 1 : 0;
}

// Called from the page's first touch or key: sound may start now.
EMSCRIPTEN_KEEPALIVE void courtcall_open_audio() {
    if (auto* window = dynamic_cast<Engine::SdlPlatform*>(&Engine::Runtime::Get().GetPlatform())) window->OpenAudio();
}

// A file the page has received from the picker takes the place of the data file at path, with the same atomic
// write and backup as a save; the page then starts the game again.
EMSCRIPTEN_KEEPALIVE int courtcall_replace_file(const char* picked, const char* path, const char* keepPreviousAs) {
    auto bytes = Engine::FileSystem::ReadPath(picked);
    std::remove(picked);
    return bytes && Engine::FileSystem::WriteAtomicPath(path, *bytes, keepPreviousAs) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void courtcall_seed(double seed) {
    Engine::Random::Seed(static_cast<std::uint64_t>(seed));
}

// Milliseconds per frame of the game's own work since the last call, and the number of frames.
EMSCRIPTEN_KEEPALIVE const char* courtcall_frame_stats() {
    static std::string answer;
    double perFrame =
        Engine::Web::stats.frames ? Engine::Web::stats.milliseconds / double(Engine::Web::stats.frames) : 0;
    answer = std::to_string(Engine::Web::stats.frames) + " " + std::to_string(perFrame);
    Engine::Web::stats = {};
    return answer.c_str();
}
}
