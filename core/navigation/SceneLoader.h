#pragma once

#include "engine/Component.h"

#include <string>

namespace Engine {
class Node;
}

namespace Core {

// Names the game's seven scenes and loads them: behind the Loading indicator in the background when the scene
// has one, otherwise at once. Only one load runs at a time: a request while one is pending is ignored, and the
// old scene takes no input meanwhile.
class SceneLoader : public Engine::Component {
public:
    static constexpr const char* MainMenu = "MainMenu";
    static constexpr const char* PlayerCreation = "PlayerCreation";
    static constexpr const char* Game = "Game";
    static constexpr const char* MatchDay = "MatchDay";
    static constexpr const char* Interview = "Interview";
    static constexpr const char* Settings = "Settings";
    static constexpr const char* Credits = "Credits";
    static constexpr const char* SceneNames[] = {MainMenu,  PlayerCreation, Game,   MatchDay,
                                                 Interview, Settings,       Credits};

    Engine::Node* Loading = nullptr;

    void Load(const std::string& scene);
    void LoadMainMenu() { Load(MainMenu); }
    void LoadPlayerCreation() { Load(PlayerCreation); }
    void LoadGame() { Load(Game); }
    void LoadMatchDay() { Load(MatchDay); }
    void LoadInterview() { Load(Interview); }
    void LoadSettings() { Load(Settings); }
    void LoadCredits() { Load(Credits); }
    bool IsLoading() const { return loading; }

private:
    Engine::Task LoadInBackground(std::string scene);
    bool loading = false;
};

} // namespace Core
