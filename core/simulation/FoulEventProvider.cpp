#include "core/simulation/FoulEventProvider.h"

#include "core/simulation/FoulEventBase.h"

namespace Core::Simulation {

bool FoulEventProvider::CanGenerateFoul(FoulKind) {
    return false;
}

std::shared_ptr<FoulEventBase> FoulEventProvider::GenerateTravellingEvent(Player*) {
    return nullptr;
}

std::shared_ptr<FoulEventBase> FoulEventProvider::GenerateOffensiveFoul(Player*, Player*) {
    return nullptr;
}

std::shared_ptr<FoulEventBase> FoulEventProvider::GeneratePersonalDefensiveFoul(Player*, Player*) {
    return nullptr;
}

std::shared_ptr<FoulEventBase> FoulEventProvider::GenerateShootingFoul(Player*, Player*) {
    return nullptr;
}

std::shared_ptr<FoulEventBase> FoulEventProvider::GenerateTechnicalFoul(Player*) {
    return nullptr;
}

std::shared_ptr<FoulEventBase> FoulEventProvider::GenerateTechnicalOffensiveFoulEvent(Player*, Player*) {
    return nullptr;
}

std::shared_ptr<FoulEventBase> FoulEventProvider::GenerateFightEvent(Player*, Player*) {
    return nullptr;
}

std::shared_ptr<FoulEventBase> FoulEventProvider::GenerateBackCourtEvent(Player*) {
    return nullptr;
}

std::shared_ptr<FoulEventBase> FoulEventProvider::GenerateInjuryEvent(Player*) {
    return nullptr;
}

} // namespace Core::Simulation
