#include "core/simulation/BackCourtButtonController.h"

namespace Core::Simulation {

void BackCourtButtonController::Show(Player*) {}

} // namespace Core::Simulation
