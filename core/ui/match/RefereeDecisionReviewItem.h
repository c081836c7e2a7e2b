#pragma once

#include "core/simulation/fouls/model/FoulDecisionOverview.h"
#include "core/simulation/fouls/model/FoulKind.h"
#include "core/simulation/fouls/model/RefereeDecisionKind.h"
#include "core/ui/Palette.h"
#include "engine/Component.h"

#include <optional>
#include <string>

namespace Engine {
class Node;
}

namespace Core::Localization {
class LocalizationManager;
}

namespace Core::UI {

// One line of the end-of-match review: when the situation was decided, its grade in the grade's colour (after
// "Play on" or "Missed call" for an ignored one) with the points it earned, the hint that explains a mistake and
// the right call.
class RefereeDecisionReviewItem : public Engine::Component {
public:
    static constexpr const char* IgnoredColor = Palette::Markup::DecisionIgnored;
    static constexpr const char* CorrectColor = Palette::Markup::DecisionCorrect;
    static constexpr const char* WrongColor = Palette::Markup::DecisionWrong;
    static constexpr const char* CompletelyWrongColor = Palette::Markup::DecisionCompletelyWrong;

    Engine::Node* Minute = nullptr;
    Engine::Node* Type = nullptr;
    Engine::Node* Review = nullptr;
    Engine::Node* Hint = nullptr;
    Engine::Node* Icon = nullptr;
    Engine::Node* RightCall = nullptr;

    // The line also names the kind of situation, so the player sees which call a grade belongs to.
    void SetFoul(const Simulation::FoulDecisionOverview& decision, int points,
                 const Localization::LocalizationManager& localizationManager);
    // "FOUL_KIND_TRAVELLING" and so on; a value outside the enumeration fails naming "foulKind".
    static const char* GetFoulKindKey(Simulation::FoulKind foulKind);
    static std::string GetFoulText(const Simulation::FoulDecisionOverview& decision,
                                   const Localization::LocalizationManager& localizationManager);
    // "Points: +2", green for a gain and red for a loss.
    static std::string GetPointsText(int points, const Localization::LocalizationManager& localizationManager);
    static std::string DoGetDecisionText(const Simulation::RefereeDecisionKind& decision,
                                         const Localization::LocalizationManager& localizationManager);
    static std::string GetMinuteText(int minute, int quarter,
                                     const Localization::LocalizationManager& localizationManager);
    void SetHint(const std::optional<std::string>& hintKey,
                 const Localization::LocalizationManager& localizationManager);
    void SetIcon(bool isFoul);
};

} // namespace Core::UI
