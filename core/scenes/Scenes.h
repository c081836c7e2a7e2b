#pragma once

#include "engine/Runtime.h"

#include <string>

// How the game's seven scenes come to be.
//
// - RegisterScenes() (called once by the app at start) registers every scene builder that a file has registered
//   with a SceneRegistration, then a placeholder for each of the seven scenes that nobody registered. A real
//   screen therefore replaces its placeholder by adding one file, e.g. core/scenes/MatchDayScene.cpp:
//
//       namespace { void Build(Engine::Scene& scene) { Core::AddSceneServices(scene); ... } }
//       static Core::SceneRegistration registration("MatchDay", Build);
//
//   (the app links the whole core library, so such a file is never dropped by the linker).
// - Every builder calls AddSceneServices first: it creates the career store before any other component, the
//   text service, the vibration, the scene's AudioController and a SceneLoader with its loading indicator, and
//   the developer tools that automation scripts drive. Navigation goes through the returned SceneLoader.
// - A placeholder shows the scene's title, "this screen comes later" and a control back to the main menu; the
//   main menu's placeholder leads to the six other scenes.

namespace Core {

class SceneLoader;
namespace Audio {
class AudioController;
}

class SceneRegistration {
public:
    SceneRegistration(std::string name, Engine::SceneBuilder builder);
};

void RegisterScenes(Engine::Runtime& runtime);
// What the runtime's guard catches (a failing hook, tap or scene builder) also goes to the failure log.
void ReportFailuresToLog(Engine::Runtime& runtime);

struct SceneServices {
    SceneLoader* Loader = nullptr;
    Audio::AudioController* Audio = nullptr;
};

SceneServices AddSceneServices(Engine::Scene& scene);

// The placeholder of a scene whose screen is not built yet.
void BuildPlaceholderScene(Engine::Scene& scene);

// "SCENE_MATCHDAY_TITLE" for "MatchDay".
std::string SceneTitleKey(const std::string& scene);

} // namespace Core
