#pragma once

#include "core/simulation/fouls/model/FoulAreaZone.h"
#include "core/simulation/fouls/model/FoulKind.h"
#include "engine/Component.h"

#include <string>

namespace Core::Simulation {
class SimulationController;
}

namespace Core::UI {

// The whistle icon on the court, in the colour of the foul's kind. A tap opens the decision panel; the icon
// takes one tap and then gets out of the way.
class FoulEventButton : public Engine::Component {
public:
    void OnCreate() override;

    // "Sprites/Warnings/" and the kind's colour. Injuries and back-court calls never get an icon, so their kinds
    // fail naming "foulKind"; a zone outside the three fails naming "areaZone".
    void SetFoulKind(Simulation::FoulKind foulKind, Simulation::FoulAreaZone areaZone);
    void CheckFoul();

    static std::string GetIconPath(Simulation::FoulKind foulKind);
    bool IsTapped() const { return tapped; }

private:
    Simulation::SimulationController* simulationController = nullptr;
    bool tapped = false;
};

} // namespace Core::UI
