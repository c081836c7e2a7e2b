/*
 * Maps a foul kind to two localization keys, one for its name and one for its right call, through
 * two parallel switches. The returned pointers are string literals, so they stay valid for the
 * whole run and must not be freed.
 */
#include "core/ui/FoulKindTexts.h"

#include <stdexcept>

namespace Core::UI {

const char* FoulKindKey(Simulation::FoulKind foulKind) {
    using Simulation::FoulKind;
    // There is no default case, so a value that matches no case falls through to the throw. A new
    // kind needs a case here and in RightCallKey.
    switch (foulKind) {
    case FoulKind::Travelling:
        return "FOUL_KIND_TRAVELLING";
    case FoulKind::Injury:
        return "FOUL_KIND_INJURY";
    case FoulKind::PersonalOffensive:
        return "FOUL_KIND_PERSONAL_OFFENSIVE";
    case FoulKind::PersonalDefensive:
        return "FOUL_KIND_PERSONAL_DEFENSIVE";
    case FoulKind::PersonalShootingFoul:
        // This key ends in SHOOTING, without the FOUL of the enumerator, so keys cannot be built
        // from enumerator names.
        return "FOUL_KIND_PERSONAL_SHOOTING";
    case FoulKind::TechnicalDefensive:
        return "FOUL_KIND_TECHNICAL_DEFENSIVE";
    case FoulKind::TechnicalOffensive:
        return "FOUL_KIND_TECHNICAL_OFFENSIVE";
    case FoulKind::Fight:
        return "FOUL_KIND_FIGHT";
    case FoulKind::BackCourt:
        return "FOUL_KIND_BACK_COURT";
    }
    throw std::out_of_range("foulKind");
}

const char* RightCallKey(Simulation::FoulKind foulKind) {
    using Simulation::FoulKind;
    switch (foulKind) {
    case FoulKind::Travelling:
        return "RULES_TRAVELLING";
    case FoulKind::Injury:
        return "RULES_INJURY";
    case FoulKind::PersonalOffensive:
        return "RULES_PERSONAL_OFFENSIVE";
    case FoulKind::PersonalDefensive:
        return "RULES_PERSONAL_DEFENSIVE";
    case FoulKind::PersonalShootingFoul:
        return "RULES_PERSONAL_SHOOTING";
    case FoulKind::TechnicalDefensive:
        return "RULES_TECHNICAL_DEFENSIVE";
    case FoulKind::TechnicalOffensive:
        return "RULES_TECHNICAL_OFFENSIVE";
    case FoulKind::Fight:
        return "RULES_FIGHT";
    case FoulKind::BackCourt:
        return "RULES_BACK_COURT";
    }
    throw std::out_of_range("foulKind");
}

} // namespace Core::UI
