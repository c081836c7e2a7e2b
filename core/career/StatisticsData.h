#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Core {

// Career totals, money and subscribers.
struct StatisticsData {
    int32_t TotalGames = 0;
    std::optional<std::vector<float>> Rates{std::in_place}; // the rating of every refereed game, in order
    int32_t TotalPersonalFouls = 0;
    int32_t TotalTechnicalFouls = 0;
    int32_t TotalDisqualifyingFouls = 0;
    int32_t CorrectDecisions = 0;
    int32_t WrongDecisions = 0;
    int32_t SocialNetworkSubscribers = 0;
    int32_t Money = 0;
};

} // namespace Core
