#pragma once

#include "core/career/RefereeJudgeKind.h"
#include "core/career/RefereeStatus.h"
#include "core/ui/OverlayCanvas.h"

#include <optional>
#include <string>
#include <vector>

namespace Core {
class GameDataController;
struct StatisticsData;
namespace Localization {
class LocalizationManager;
}
} // namespace Core

namespace Core::UI {

class PageController;

// The career's statistics as they stood when the hub opened: games, average rating, decisions, judging style,
// status, subscribers and money.
class StatisticsOverlayPanel : public OverlayCanvas {
public:
    std::vector<Engine::Node*> PlayerIcons;
    std::vector<Engine::Node*> PlayerNameLabels;
    Engine::Node* TotalGamesLabel = nullptr;
    Engine::Node* AverageRatingLabel = nullptr;
    Engine::Node* CorrectDecisionsLabel = nullptr;
    Engine::Node* WrongDecisionsLabel = nullptr;
    Engine::Node* JudgeKindLabel = nullptr;
    Engine::Node* RefereeStatusLabel = nullptr;
    Engine::Node* SubscribersLabel = nullptr;
    Engine::Node* MoneyLabel = nullptr;

    void OnCreate() override;
    void OnSceneStart() override;
    void Show() override;

    // The average rating in its colour: green from 4, red below 3, gold between.
    static std::string FormatRating(float rating);
    // Throw std::out_of_range naming the argument for a value outside the enumeration.
    static std::string GetJudgeKindKey(RefereeJudgeKind kind);
    static std::string GetStatusKey(RefereeStatus status);

private:
    GameDataController* gameDataController = nullptr;
    Localization::LocalizationManager* localizationManager = nullptr;
    PageController* pages = nullptr;
};

} // namespace Core::UI
