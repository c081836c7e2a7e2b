#pragma once

namespace App {

// "EngineDemo": a small scene that exercises the engine's widgets (demo.txt taps through it).
void RegisterDemoScene();

} // namespace App
