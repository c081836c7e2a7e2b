/*
 * Keeps the career totals within their limits and derives averages, percentages and random shares
 * from them. Sums are formed in 64 bits and clamped before they are narrowed.
 */
#include "core/career/StatisticsData.h"

#include "engine/Random.h"

#include <algorithm>
#include <numeric>

namespace Core {

namespace {

// The 64-bit total cannot overflow for two int32 counts. Example: 30 and 10 give 75.
float Percent(int32_t part, int32_t other) {
    const int64_t total = int64_t(part) + other;
    return total == 0 ? 0.0f : float(double(part) / double(total) * 100.0);
}

} // namespace

// Money may go negative. Example: 999,999,000 plus 5,000 stops at 1,000,000,000.
void StatisticsData::AddMoney(int64_t delta) {
    Money = int32_t(std::clamp<int64_t>(int64_t(Money) + delta, INT32_MIN, MaxMoney));
}

void StatisticsData::AddSubscribers(int64_t delta) {
    SocialNetworkSubscribers =
        int32_t(std::clamp<int64_t>(int64_t(SocialNetworkSubscribers) + delta, 0, MaxSubscribers));
}

// Divides by TotalGames, not by the length of Rates, so both must grow together.
std::optional<float> StatisticsData::GetAverageRate() const {
    // Not computed without games: the screens show a placeholder and the social network skips its comments.
    if (TotalGames <= 0 || !Rates) return std::nullopt;
    // The 0.0 start value makes the sum a double; an integer 0 would drop the fractions.
    const double sum = std::accumulate(Rates->begin(), Rates->end(), 0.0);
    return float(sum / TotalGames);
}

float StatisticsData::GetCorrectDecisionsPercent() const {
    return Percent(CorrectDecisions, WrongDecisions);
}

float StatisticsData::GetWrongDecisionsPercent() const {
    return Percent(WrongDecisions, CorrectDecisions);
}

// A negative range gives a loss. Example: -0.05 of 1,250 subscribers is -62.
int32_t StatisticsData::GetSubscribersDelta(float min, float max) const {
    return int32_t(double(Engine::Random::Range(min, max)) * SocialNetworkSubscribers);
}

} // namespace Core
