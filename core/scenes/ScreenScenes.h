#pragma once

namespace Engine {
class Scene;
}

namespace Core {

// The scenes of the menus and the hub; each file registers its own, and tests register them by these names.
void BuildMainMenuScene(Engine::Scene& scene);
void BuildPlayerCreationScene(Engine::Scene& scene);
void BuildGameScene(Engine::Scene& scene);
void BuildSettingsScene(Engine::Scene& scene);
void BuildCreditsScene(Engine::Scene& scene);
// The match: the court, its header and overlays, the referee's panels and the venue's look and crowd.
void BuildMatchDayScene(Engine::Scene& scene);
// A prepared career put in place of the saved one, then the hub: "SampleCareer" (a league level) and
// "SampleCupCareer" (the cup level). Only under automation or the developer tools.
void BuildSampleCareerScene(Engine::Scene& scene);
void BuildSampleCupCareerScene(Engine::Scene& scene);

} // namespace Core
