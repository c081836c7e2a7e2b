#pragma once

#include "core/career/Region.h"
#include "engine/Component.h"

#include <string>

namespace Engine {
class Node;
}

namespace Core {
struct GameData;
class GameDataController;
namespace Localization {
class LocalizationManager;
}
} // namespace Core

namespace Core::UI {

class ConfirmationDialog;

// The home hub between matches: the referee, the next game, the save control and, once per career, the dialog
// that the career's goal is reached.
class HomeGameController : public Engine::Component {
public:
    static constexpr const char* AmericaFlag = "Sprites/Basketball/America Flag/America";
    static constexpr float NoticeSeconds = 2.5f;
    static constexpr float LevelChangeSeconds = 6.0f;

    Engine::Node* PlayerNameLabel = nullptr;
    Engine::Node* NextGamePanel = nullptr;
    Engine::Node* NextGameTeamsLabel = nullptr;
    Engine::Node* NextGameKindLabel = nullptr;
    Engine::Node* RegionIcon = nullptr;
    ConfirmationDialog* GameEndDialog = nullptr;
    // A promotion or a drop, told once on the way back from the match: the reason and the new level's goal. A
    // card that takes no taps and leaves by itself, so it never stands in the way.
    Engine::Node* LevelChangeNotice = nullptr;
    Engine::Node* LevelChangeTitle = nullptr;
    Engine::Node* LevelChangeText = nullptr;
    // Beyond the fixed elements: the referee's picture, level line, money and subscribers, the next game's
    // audience and shirts, and the notice that a save failed or succeeded.
    Engine::Node* PlayerIcon = nullptr;
    Engine::Node* LevelLabel = nullptr;
    Engine::Node* MoneyLabel = nullptr;
    Engine::Node* SubscribersLabel = nullptr;
    Engine::Node* ViewersLabel = nullptr;
    Engine::Node* HomeShirt = nullptr;
    Engine::Node* AwayShirt = nullptr;
    Engine::Node* SaveNotice = nullptr;
    // The season section turns into the cup section while the next match is a cup match.
    Engine::Node* SeasonButtonIcon = nullptr;
    Engine::Node* SeasonButtonLabel = nullptr;
    Engine::Node* SaveNoticeText = nullptr;

    void OnCreate() override;
    void OnSceneStart() override;
    void OnFrame() override;

    // The save control: the save sound when the career was written, a short notice either way.
    bool SaveGame();

    // The flag of a region; throws std::out_of_range ("region") for a region without one.
    static std::string GetRegionIcon(Core::Region region);

    // A short message over the hub, in green or, for a failure, in red.
    void ShowNotice(const std::string& key, bool failed);
    void ShowNoticeText(const std::string& text, bool failed);

private:
    void TellCareerEvents(const GameData& data);

    GameDataController* gameDataController = nullptr;
    Localization::LocalizationManager* localizationManager = nullptr;
    float noticeLeft = 0;
    float levelChangeLeft = 0;
    int32_t shownMoney = 0;
    int32_t shownSubscribers = 0;
};

} // namespace Core::UI
