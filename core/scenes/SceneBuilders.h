#pragma once

namespace Engine {
class Scene;
}

namespace Core {

// The builder of each scene; RegisterScenes (Scenes.h) lists them by name.
void BuildMainMenuScene(Engine::Scene& scene);
void BuildPlayerCreationScene(Engine::Scene& scene);
void BuildGameScene(Engine::Scene& scene);
void BuildMatchDayScene(Engine::Scene& scene);
// The reporter's question and the two answers, then the result.
void BuildInterviewScene(Engine::Scene& scene);
void BuildSettingsScene(Engine::Scene& scene);
void BuildCreditsScene(Engine::Scene& scene);

// A prepared career put in place of the saved one, then the hub (the interview for the last): a league level, the
// cup level, the cup final due, a level-up due, an interview pending. Only under automation or the developer
// tools; anyone else goes on to the main menu with the career untouched.
void BuildSampleCareerScene(Engine::Scene& scene);
void BuildSampleCupCareerScene(Engine::Scene& scene);
void BuildSampleCupFinalCareerScene(Engine::Scene& scene);
void BuildSampleLevelUpCareerScene(Engine::Scene& scene);
void BuildSampleInterviewScene(Engine::Scene& scene);

} // namespace Core
