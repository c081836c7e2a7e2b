#pragma once

namespace Engine {
class Runtime;
}

namespace App {

// "EngineDemo": a small scene that exercises the engine's widgets (demo.txt taps through it).
void RegisterDemoScene(Engine::Runtime& runtime);

} // namespace App
