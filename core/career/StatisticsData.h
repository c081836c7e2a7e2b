#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Core {

// Career totals, money and subscribers.
struct StatisticsData {
    static constexpr int32_t MaxMoney = 1'000'000'000;
    static constexpr int32_t MaxSubscribers = 100'000'000;

    int32_t TotalGames = 0;
    std::optional<std::vector<float>> Rates{std::in_place}; // the rating of every refereed game, in order
    int32_t TotalPersonalFouls = 0;
    int32_t TotalTechnicalFouls = 0;
    int32_t TotalDisqualifyingFouls = 0;
    int32_t CorrectDecisions = 0;
    int32_t WrongDecisions = 0;
    int32_t SocialNetworkSubscribers = 0;
    int32_t Money = 0;

    // Adds the sum and caps the money at MaxMoney; there is no lower bound here.
    void AddMoney(int64_t delta);
    // Adds the delta and keeps the subscribers within 0 to MaxSubscribers.
    void AddSubscribers(int64_t delta);
    // The mean rating of the refereed games; none before the first game.
    std::optional<float> GetAverageRate() const;
    // Correct (or wrong) decisions in percent of all decisions; 0 without decisions.
    float GetCorrectDecisionsPercent() const;
    float GetWrongDecisionsPercent() const;
    // A share drawn between min and max (both ends possible) of the subscribers, truncated toward zero.
    int32_t GetSubscribersDelta(float min, float max) const;
};

} // namespace Core
