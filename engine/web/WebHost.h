#pragma once

namespace Engine {
class Runtime;
}

namespace Engine::Web {

// Hands the frame loop to the browser: one frame per animation frame, storage flushed after every change in the
// data folder and when the page is hidden, the script's outcome printed when the game quits. Does not return:
// main's locals, the runtime among them, stay alive for the page's lifetime.
[[noreturn]] void RunMainLoop(Runtime& runtime);

// Starts writing the data folder to the browser's storage (at once, or after the write in progress).
void FlushStorage();

} // namespace Engine::Web
