/*
 * Makes its node a tappable foul icon and turns the first tap into a request for the simulation
 * controller to start the foul check. Setting a foul kind picks the sprite and accepts a tap
 * again, but does not itself show a node that an earlier tap has hidden.
 */
#include "core/ui/match/FoulEventButton.h"

#include "core/simulation/driver/SimulationController.h"
#include "core/util/Utils.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"

#include <stdexcept>

namespace Core::UI {

using Simulation::FoulAreaZone;
using Simulation::FoulKind;

void FoulEventButton::OnCreate() {
    simulationController = Find<Simulation::SimulationController>(true);
    GetNode()->AddButton().AddListener([this] { CheckFoul(); });
}

std::string FoulEventButton::GetIconPath(FoulKind foulKind) {
    switch (foulKind) {
    case FoulKind::Travelling:
        return "Sprites/Warnings/Green";
    case FoulKind::PersonalOffensive:
    case FoulKind::PersonalDefensive:
    case FoulKind::PersonalShootingFoul:
        return "Sprites/Warnings/Yellow";
    case FoulKind::TechnicalDefensive:
    case FoulKind::TechnicalOffensive:
        return "Sprites/Warnings/Orange";
    case FoulKind::Fight:
        return "Sprites/Warnings/Red";
    default:
        throw std::out_of_range("foulKind");
    }
}

void FoulEventButton::SetFoulKind(FoulKind foulKind, FoulAreaZone areaZone) {
    // The zone is only checked, as the icon depends on the kind alone. Checking first means a bad
    // zone leaves the icon and the tap flag untouched.
    if (int(areaZone) < int(FoulAreaZone::DefensiveZone) || int(areaZone) > int(FoulAreaZone::ShootingZone))
        throw std::out_of_range("areaZone");
    tapped = false;
    Engine::Image& icon = GetNode()->AddImage();
    icon.sprite = Util::Utils::LoadSprite(GetIconPath(foulKind));
    icon.preserveAspect = true;
}

void FoulEventButton::CheckFoul() {
    // Repeated calls do nothing until SetFoulKind clears the flag.
    if (tapped) return;
    tapped = true;
    GetNode()->SetActive(false);
    if (simulationController) simulationController->StartFoulCheck();
}

} // namespace Core::UI
