#include "core/career/GameDataController.h"
#include "core/navigation/SceneLoader.h"
#include "core/progress/LevelManager.h"
#include "core/scenes/DeveloperTools.h"
#include "core/scenes/SceneBuilders.h"
#include "core/scenes/Scenes.h"
#include "core/ui/SampleCareer.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Runtime.h"

namespace Core {

namespace {

// Puts a prepared career in place of the saved one, saves it and opens the hub. Only developers reach it; anyone else
// goes on to the main menu with the career untouched.
class SampleCareerLoader : public Engine::Component {
public:
    UI::SampleCareer::Kind Kind = UI::SampleCareer::Kind::League;

    void OnSceneStart() override {
        auto* loader = Find<SceneLoader>(true);
        auto* store = Find<GameDataController>(true);
        if (!DeveloperTools::SampleCareersAllowed() || !store) {
            if (loader) loader->LoadMainMenu();
            return;
        }
        store->Data = UI::SampleCareer::Make(Kind, Find<LevelManager>(true));
        store->Save();
        Engine::Log::Info("Sample career in place");
        if (loader) loader->LoadGame();
    }
};

void Build(Engine::Scene& scene, UI::SampleCareer::Kind kind) {
    SceneServices services = AddSceneServices(scene);
    scene.Root()->AddChild("SampleCareerLoader")->AddComponent<SampleCareerLoader>()->Kind = kind;
    (void)services;
}

} // namespace

void BuildSampleCareerScene(Engine::Scene& scene) {
    Build(scene, UI::SampleCareer::Kind::League);
}

void BuildSampleCupCareerScene(Engine::Scene& scene) {
    Build(scene, UI::SampleCareer::Kind::Cup);
}

void BuildSampleCupFinalCareerScene(Engine::Scene& scene) {
    Build(scene, UI::SampleCareer::Kind::CupFinal);
}

void BuildSampleLevelUpCareerScene(Engine::Scene& scene) {
    Build(scene, UI::SampleCareer::Kind::LevelUpDue);
}

} // namespace Core
