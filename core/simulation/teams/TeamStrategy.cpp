/*
 * Splits the team's list into defenders and forwards by position. The spans point into
 * Team::Players and become invalid when that vector reallocates.
 */
#include "core/simulation/teams/TeamStrategy.h"

#include "core/simulation/teams/Team.h"

#include <algorithm>

namespace Core::Simulation {

std::span<Player* const> TeamStrategy::GetDefenders() const {
    std::span<Player* const> players(myTeam->Players);
    return players.first(std::min<std::size_t>(3, players.size()));
}

std::span<Player* const> TeamStrategy::GetForwards() const {
    std::span<Player* const> players(myTeam->Players);
    // Keeps the unsigned subtraction below from wrapping; four players give one forward.
    if (players.size() <= 3) return {};
    return players.subspan(3, std::min<std::size_t>(2, players.size() - 3));
}

} // namespace Core::Simulation
