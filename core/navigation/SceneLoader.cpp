#include "core/navigation/SceneLoader.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Runtime.h"

namespace Core {

void SceneLoader::Load(const std::string& scene) {
    Engine::Runtime& runtime = Engine::Runtime::Get();
    // A second tap during a load would run the old scene's handler twice (a level-up applied twice, say).
    if (loading || runtime.IsSceneChangePending()) {
        Engine::Log::Info("Scene load of " + scene + " ignored: another load is pending");
        return;
    }
    if (!runtime.HasScene(scene)) {
        Engine::Log::Error("Unknown scene: " + scene);
        return;
    }
    if (Loading) {
        loading = true;
        Start(LoadInBackground(scene));
        return;
    }
    Engine::Log::Info("Loading scene in sync way");
    loading = true;
    runtime.LoadScene(scene);
}

Engine::Task SceneLoader::LoadInBackground(std::string scene) {
    // Over everything the scene's builder added after the indicator.
    if (Engine::Node* parent = Loading->GetParent()) Loading->SetSiblingIndex(parent->GetChildren().size() - 1);
    Loading->SetActive(true);
    auto operation = Engine::Runtime::Get().LoadSceneAsync(scene);
    while (!operation->IsDone())
        co_await Engine::NextFrame{};
}

} // namespace Core
