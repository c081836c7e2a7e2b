#pragma once

#include "core/ui/OverlayCanvas.h"

#include <vector>

namespace Core {
class GameDataController;
class SeasonTable;
namespace Localization {
class LocalizationManager;
}
} // namespace Core

namespace Core::UI {

class PageController;
class PlayoffRoundPair;

// The league season: year, match day, the table and, once the regular season is over, the playoff series.
class SeasonOverlayPanel : public OverlayCanvas {
public:
    Engine::Node* Year = nullptr;
    Engine::Node* MatchDay = nullptr;
    SeasonTable* Table = nullptr;
    std::vector<PlayoffRoundPair*> QuoterFinalPairs;
    std::vector<PlayoffRoundPair*> SemiFinalPairs;
    PlayoffRoundPair* FinalPair = nullptr;
    // Shown until the playoffs are drawn (optional).
    Engine::Node* NoPlayoffsTitle = nullptr;

    void OnCreate() override;
    void Show() override;
    void Hide() override;

private:
    void HighlightNextGame();

    GameDataController* gameDataController = nullptr;
    Localization::LocalizationManager* localizationManager = nullptr;
    PageController* pages = nullptr;
};

} // namespace Core::UI
