/*
 * Decides who won a playoff series and whether a given game belongs to it.
 */
#include "core/career/PlayoffRoundSeries.h"

#include "core/career/GameInfo.h"

#include <stdexcept>

namespace Core {

std::string PlayoffRoundSeries::GetWinner() const {
    if (FirstTeamWins >= WinsToComplete) return FirstTeam.value_or("");
    if (SecondTeamWins >= WinsToComplete) return SecondTeam.value_or("");
    throw std::logic_error("Failed to get winner");
}

// The order of the teams counts: the same pair with home and away swapped does not match.
bool PlayoffRoundSeries::IsPlayedByPlayer(const MatchResult&, const GameInfo& info) const {
    return FirstTeam == info.HomeTeam && SecondTeam == info.AwayTeam;
}

} // namespace Core
