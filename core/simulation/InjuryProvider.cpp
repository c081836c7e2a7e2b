/*
 * Answers every injury query with None, whichever player is passed.
 */
#include "core/simulation/InjuryProvider.h"

namespace Core::Simulation {

InjuryKind InjuryProvider::ProvideInjury(Player*) {
    return InjuryKind::None;
}

} // namespace Core::Simulation
