#pragma once

#include "engine/Runtime.h"

#include <string>

// How the game's scenes come to be.
//
// - RegisterScenes(runtime) (called by the app, the simulator and tests on each runtime they make) registers
//   every scene by name with its builder from SceneBuilders.h: the seven the scene loader names and the sample
//   careers that scripts start with --scene. A new scene is a builder there and a line in that list.
// - Every builder calls AddSceneServices first: it creates the career store before any other component, the
//   text service, the vibration, the scene's AudioController and a SceneLoader with its loading indicator, and
//   the developer tools that automation scripts drive. Navigation goes through the returned SceneLoader.

namespace Core {

class SceneLoader;
namespace Audio {
class AudioController;
}

void RegisterScenes(Engine::Runtime& runtime);
// What the runtime's guard catches (a failing hook, tap or scene builder) also goes to the failure log.
void ReportFailuresToLog(Engine::Runtime& runtime);

struct SceneServices {
    SceneLoader* Loader = nullptr;
    Audio::AudioController* Audio = nullptr;
};

SceneServices AddSceneServices(Engine::Scene& scene);

// "SCENE_MATCHDAY_TITLE" for "MatchDay".
std::string SceneTitleKey(const std::string& scene);

} // namespace Core
