#pragma once

#include "core/career/Region.h"
#include "engine/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Node;
}

namespace Core {
class GameDataController;
class LevelManager;
class SceneLoader;
namespace Localization {
class LocalizationManager;
}
} // namespace Core

namespace Core::UI {

class RegionItem;
class SelectionItem;

// Creating the referee of a new career in four steps: the name (a numbered default name is proposed), the
// picture, the region and the notice that every name in the game is fictitious.
class PlayerCreationController : public Engine::Component {
public:
    static constexpr const char* PlayerNumberKey = "PlayerNumber";
    static constexpr int MaxNameLength = 24;

    Engine::Node* PlayerNamePanel = nullptr;
    Engine::Node* PlayerAppearancePanel = nullptr;
    Engine::Node* RegionsPanel = nullptr;
    Engine::Node* AllNamesFictitiousPanel = nullptr;
    Engine::Node* PlayerName = nullptr; // the name's input field
    // Under the field: the usual hint, and in its place for a while the word that a typed character was refused.
    Engine::Node* NameHint = nullptr;
    Engine::Node* RefusedHint = nullptr;
    static constexpr double RefusedHintSeconds = 3;
    Engine::Node* PlayerNameContinueButton = nullptr;
    std::vector<SelectionItem*> PlayerTypes;
    Engine::Node* PlayerTypeContinueButton = nullptr;
    std::vector<RegionItem*> Regions;
    Engine::Node* RegionContinueButton = nullptr;

    void OnCreate() override;
    void OnSceneStart() override;
    void OnFrame() override;

    void ShowPlayerNamePanel();
    void ShowPlayerAppearancePanel();
    void ShowRegionsPanel();
    void ShowAllNamesFictitiousPanel();
    void SelectPlayerItem(int index);
    void SelectRegion(int index);
    // Creates the referee with the name as typed, saves the career and opens the home hub; acts once.
    void CreatePlayerAndStartNewGame();

    std::string GetPlayerName() const;
    // A name can be confirmed when something other than white space is left.
    static bool IsNameAcceptable(std::string_view name);
    // At most MaxNameLength code points and no control characters; everything else stays as typed.
    static std::string CleanName(std::string_view name);

private:
    void ShowOnly(Engine::Node* panel);
    static void SetInteractable(Engine::Node* button, bool interactable);
    void ShowRefusedHint(bool shown);

    GameDataController* gameDataController = nullptr;
    Localization::LocalizationManager* localizationManager = nullptr;
    LevelManager* levelManager = nullptr;
    SceneLoader* sceneLoader = nullptr;
    int selectedPlayerIndex = -1;
    Core::Region selectedRegion = Core::Region::America;
    bool regionSelected = false;
    bool created = false;
    double refusedUntil = -1;
};

} // namespace Core::UI
