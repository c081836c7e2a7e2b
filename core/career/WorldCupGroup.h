#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Core {

// A cup group: team keys and their points, in the same order. The order of the teams is the drawing order and
// never changes; rankings break ties by it.
struct WorldCupGroup {
    static constexpr int32_t WinPoints = 3;

    std::optional<std::vector<std::optional<std::string>>> Teams{std::in_place};
    std::optional<std::vector<int32_t>> Points{std::in_place};
    int32_t TotalGames = 0;

    // A four-team group is complete after three rounds.
    bool IsCompleted() const;
    void AddTeam(const std::string& team);
    void AddPoints(const std::string& team, int32_t points);
    int32_t GetPoints(const std::string& team) const;
    // Highest points first, equal points in drawing order.
    std::vector<std::pair<std::string, int32_t>> GetOrderedTeams() const;
    // The team keys in drawing order.
    std::vector<std::string> GetTeams() const;
};

} // namespace Core
