#pragma once

#include <string>

namespace Engine {
class Runtime;
}

namespace App {

// "Message": one text on the game's background and a button that quits with the given exit code. The game opens
// it instead of the career when it must not go on (the career is open in another window).
void RegisterMessageScene(Engine::Runtime& runtime, const std::string& text, int exitCode);

} // namespace App
