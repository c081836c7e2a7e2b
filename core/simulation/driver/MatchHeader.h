#pragma once

#include "engine/Component.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace Engine {
class Node;
}

namespace Core {
class GameDataController;
namespace Localization {
class FormatArg;
class LocalizationManager;
} // namespace Localization
} // namespace Core

namespace Core::Simulation {

struct MatchContext;

// The match screen's header: both teams with their colours, the viewers and the kind of match (static), and
// the clock, score, period and live rating (refreshed at every clock tick and after every stoppage). Its
// elements are scene settings; a missing one is logged when the scene starts.
class MatchHeader : public Engine::Component {
public:
    std::vector<Engine::Node*> HomeTeamLabels;
    std::vector<Engine::Node*> AwayTeamLabels;
    std::vector<Engine::Node*> ViewersLabels;
    std::vector<Engine::Node*> GameKindLabels;
    std::vector<Engine::Node*> ScoreLabels;
    std::vector<Engine::Node*> TimeLabels;
    std::vector<Engine::Node*> QuarterLabels;
    std::vector<Engine::Node*> HomeTeamColorIcons;
    std::vector<Engine::Node*> AwayTeamColorIcons;
    Engine::Node* RateTextLabel = nullptr;

    void OnCreate() override;
    void OnSceneStart() override;

    void UpdateStaticElements(const MatchContext& match);
    void UpdateDynamicElements(const MatchContext& match, float rate);

private:
    std::string RateText(float rate) const;
    std::string GetText(const std::string& key, std::initializer_list<Localization::FormatArg> args = {}) const;

    Localization::LocalizationManager* localizationManager = nullptr;
    GameDataController* gameDataController = nullptr;
    // The period and rating texts as last shown, remade only when what they show changes: the clock refreshes
    // the header at every tick.
    struct ShownText {
        double value = -1;
        int language = -1;
        std::string text;
    };
    ShownText shownPeriod;
    ShownText shownRate;
    int shownClock = -1;
    int shownHomeGoals = -1;
    int shownAwayGoals = -1;
};

} // namespace Core::Simulation
