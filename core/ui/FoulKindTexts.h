#pragma once

#include "core/simulation/fouls/model/FoulKind.h"

namespace Core::UI {

// The texts of a kind of situation; a value outside the enumeration fails naming "foulKind".
// Its name ("FOUL_KIND_TRAVELLING"), as the decision panel and the review show it.
const char* FoulKindKey(Simulation::FoulKind foulKind);
// Its right call ("RULES_TRAVELLING"), as the rules page and the review give it.
const char* RightCallKey(Simulation::FoulKind foulKind);

} // namespace Core::UI
