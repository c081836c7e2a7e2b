#pragma once

namespace Core::Simulation::RefereeDecisionHints {

// Text keys of the hints that explain a wrong decision. The first two keys carry no "_HINT" suffix; the saved
// careers and the text tables know them by these names.
inline constexpr const char* TOO_MANY_FOULS_IGNORED = "TOO_MANY_FOULS_IGNORED";
inline constexpr const char* IGNORED_FOUL = "IGNORED_FOUL";
inline constexpr const char* IGNORED_INJURY = "IGNORED_INJURY_HINT";
inline constexpr const char* INCORRECT_DISQUALIFYING_FOUL = "INCORRECT_DISQUALIFYING_FOUL_HINT";
inline constexpr const char* INCORRECT_PERSONAL_FOUL = "INCORRECT_PERSONAL_FOUL_HINT";
inline constexpr const char* INCORRECT_TECHNICAL_FOUL = "INCORRECT_TECHNICAL_FOUL_HINT";
inline constexpr const char* INCORRECT_POSSESSION = "INCORRECT_POSSESSION_HINT";

} // namespace Core::Simulation::RefereeDecisionHints
