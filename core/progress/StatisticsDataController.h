#pragma once

#include "core/career/MatchResult.h"
#include "engine/Component.h"

#include <array>
#include <cstdint>

namespace Core {

class GameDataController;
struct GameData;
struct StatisticsData;

// Counts every refereed match into the career statistics, pays the referee and grows the audience by the
// match rating and the level. One instance lives for the whole run.
class StatisticsDataController : public Engine::Component {
public:
    static constexpr int32_t TestRefereeMoney = 500'000'000;

    StatisticsDataController() = default;
    explicit StatisticsDataController(GameDataController* gameDataController);

    void OnCreate() override;

    // Games, rating, fouls, decisions, subscribers and money of one finished match, in that order.
    void UpdateStatisticsData(const MatchResult& matchResult);
    void UpdateTotalFoulsCount(const MatchResult& matchResult);
    void UpdateCorrectAndWrongDecisions(const MatchResult& matchResult);
    void UpdateSubscribers(const MatchResult& matchResult);
    void UpdateMoney(const MatchResult& matchResult);
    static void CalculateDecision(DecisionGrade grade, StatisticsData& statisticsData);

    // The rating band of a match: 0 above 4, 1 above 3, 2 above 2, 3 otherwise.
    static int GetRateBand(float rate);
    // One draw of each entry of the band's row, for levels 1 to 5 and any other level.
    static std::array<int32_t, 6> DrawMoneyRow(int band);
    static std::array<int32_t, 6> DrawSubscribersRow(int band, int32_t subscribers);

private:
    GameData& Data() const;

    GameDataController* gameDataController = nullptr;
};

} // namespace Core
