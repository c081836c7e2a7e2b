#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Core {

// A cup group: team keys and their points, in the same order.
struct WorldCupGroup {
    std::optional<std::vector<std::optional<std::string>>> Teams{std::in_place};
    std::optional<std::vector<int32_t>> Points{std::in_place};
    int32_t TotalGames = 0;
};

} // namespace Core
