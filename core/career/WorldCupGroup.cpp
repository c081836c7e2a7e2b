/*
 * Keeps a group's table as two parallel lists, where a team's index in Teams is also its index in
 * Points. Points are looked up by name, and the ranking is built afresh on each request.
 */
#include "core/career/WorldCupGroup.h"

#include "engine/Log.h"

#include <algorithm>

namespace Core {

// Four teams need TotalGames of at least 3, since 4 <= 3 + 1.
bool WorldCupGroup::IsCompleted() const {
    const int32_t teams = Teams ? int32_t(Teams->size()) : 0;
    // An undrawn group (no teams) is not complete, so the cup never reaches its knock-out games without teams.
    return teams > 0 && teams <= TotalGames + 1;
}

void WorldCupGroup::AddTeam(const std::string& team) {
    if (!Teams) Teams.emplace();
    if (!Points) Points.emplace();
    Teams->push_back(team);
    // Pads or trims the points to the earlier teams, so the new zero lands at the new team's
    // index.
    Points->resize(Teams->size() - 1);
    Points->push_back(0);
}

void WorldCupGroup::AddPoints(const std::string& team, int32_t points) {
    if (Teams && Points)
        for (size_t i = 0; i < Teams->size() && i < Points->size(); ++i)
            if ((*Teams)[i] == team) {
                (*Points)[i] += points;
                return;
            }
    // Also reached with an empty winner name, unless a team has that name.
    Engine::Log::Error("Team " + team + " is not in the cup group: its points are not counted");
}

int32_t WorldCupGroup::GetPoints(const std::string& team) const {
    if (Teams && Points)
        for (size_t i = 0; i < Teams->size() && i < Points->size(); ++i)
            if ((*Teams)[i] == team) return (*Points)[i];
    return 0;
}

std::vector<std::pair<std::string, int32_t>> WorldCupGroup::GetOrderedTeams() const {
    std::vector<std::pair<std::string, int32_t>> ordered;
    for (const std::string& team : GetTeams())
        ordered.emplace_back(team, GetPoints(team));
    // The stable sort keeps the drawing order on ties: points 3, 6, 3, 6 rank as T1, T3, T0, T2.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return ordered;
}

std::vector<std::string> WorldCupGroup::GetTeams() const {
    std::vector<std::string> teams;
    if (Teams)
        for (const auto& team : *Teams)
            teams.push_back(team.value_or(""));
    return teams;
}

} // namespace Core
