#include "core/simulation/teams/TeamStrategy.h"

#include "core/simulation/teams/Team.h"

#include <algorithm>

namespace Core::Simulation {

std::vector<Player*> TeamStrategy::GetDefenders() const {
    const auto& players = myTeam->Players;
    return {players.begin(), players.begin() + std::min<std::size_t>(3, players.size())};
}

std::vector<Player*> TeamStrategy::GetForwards() const {
    const auto& players = myTeam->Players;
    if (players.size() <= 3) return {};
    return {players.begin() + 3, players.begin() + std::min<std::size_t>(5, players.size())};
}

} // namespace Core::Simulation
