/*
 * Books a finished match into the statistics record of the career. One call counts the game, its
 * rating, its fouls and its decisions, then changes the audience and the money. The last two work
 * alike: the rating picks a band, the band gives a row of six random values, and the referee's
 * level picks one of them. All updates write to the same record and add to what is there, so a
 * match must be passed in only once.
 */
#include "core/progress/StatisticsDataController.h"

#include "core/career/GameDataController.h"
#include "core/career/MatchResult.h"
#include "core/progress/GameDataUtil.h"
#include "engine/Random.h"

#include <stdexcept>

namespace Core {

namespace {

struct Cell {
    int32_t From;
    int32_t To; // excluded
};

using Row = std::array<Cell, 6>;

// Rows by band (R > 4, R > 3, R > 2, the rest); columns levels 1 to 5, then any other level.
constexpr std::array<Row, 4> MoneyTable{{
    {{{500, 1000}, {2000, 3000}, {3000, 4000}, {4000, 10000}, {10000, 20000}, {15000, 50000}}},
    {{{500, 1000}, {1000, 2000}, {2000, 3000}, {3000, 4000}, {4000, 10000}, {10000, 15000}}},
    {{{200, 500}, {500, 1000}, {1000, 2000}, {2000, 3000}, {3000, 5000}, {5000, 10000}}},
    {{{100, 200}, {200, 500}, {500, 1000}, {1000, 2000}, {2000, 3000}, {3000, 5000}}},
}};

// The two upper bands draw fixed ranges.
constexpr std::array<Row, 2> SubscribersTable{{
    {{{0, 100}, {100, 1000}, {1000, 10000}, {10000, 100000}, {10000, 100000}, {100000, 1000000}}},
    {{{0, 50}, {100, 500}, {1000, 5000}, {10000, 50000}, {10000, 50000}, {100000, 500000}}},
}};

// The two lower bands draw from a share of the current audience up to (or down to) these bounds.
constexpr std::array<std::array<int32_t, 6>, 2> SubscribersBounds{{
    {50, 250, 1000, 1000, 100, 100},
    {50, 100, 500, 100, 100, 100},
}};

// Lowest and highest share of the audience, for bands 2 and 3 in that order. With 1000 subscribers
// band 2 gives a share of about 100 to 300, and band 3 about 300 to 400.
constexpr std::array<std::pair<float, float>, 2> AudienceShare{{{0.1f, 0.3f}, {0.3f, 0.4f}}};

} // namespace

StatisticsDataController::StatisticsDataController(GameDataController* gameDataControllerValue)
    : gameDataController(gameDataControllerValue) {}

// A second instance destroys itself and returns before the lookup, so it is never connected to the
// career.
void StatisticsDataController::OnCreate() {
    if (!ClaimSingleton<StatisticsDataController>()) {
        Destroy();
        return;
    }
    gameDataController = Find<GameDataController>();
}

// Checks the career and its statistics but not its player, which is why the callers that need a
// level test Player themselves. The record is looked up anew at each call, so no reference is kept
// when the career is replaced.
GameData& StatisticsDataController::Data() const {
    if (!gameDataController || !gameDataController->Data || !gameDataController->Data->Statistics)
        throw std::logic_error("StatisticsDataController: no career is loaded");
    return *gameDataController->Data;
}

// The record is fetched first, so without a career this throws before anything is counted.
void StatisticsDataController::UpdateStatisticsData(const MatchResult& matchResult) {
    StatisticsData& stats = *Data().Statistics;
    stats.TotalGames += 1;
    // A record may hold no rating list yet, so the list is created before the first rating goes
    // in.
    if (!stats.Rates) stats.Rates.emplace();
    stats.Rates->push_back(matchResult.RefereeRate);
    UpdateTotalFoulsCount(matchResult);
    UpdateCorrectAndWrongDecisions(matchResult);
    UpdateSubscribers(matchResult);
    UpdateMoney(matchResult);
}

void StatisticsDataController::UpdateTotalFoulsCount(const MatchResult& matchResult) {
    StatisticsData& stats = *Data().Statistics;
    // A situation counts once per kind of foul given in it, so it may count in several totals.
    for (const MatchDecision& decision : matchResult.Decisions) {
        stats.TotalPersonalFouls += decision.AnyPersonalFoul;
        stats.TotalTechnicalFouls += decision.AnyTechnicalFoul;
        stats.TotalDisqualifyingFouls += decision.AnyDisqualifyingFoul;
    }
}

void StatisticsDataController::UpdateCorrectAndWrongDecisions(const MatchResult& matchResult) {
    StatisticsData& stats = *Data().Statistics;
    for (const MatchDecision& decision : matchResult.Decisions)
        CalculateDecision(decision.Grade, stats);
}

// There is no middle count: a slightly wrong decision raises the wrong total just as a completely
// wrong one does, although the progress points tell them apart.
void StatisticsDataController::CalculateDecision(DecisionGrade grade, StatisticsData& statisticsData) {
    if (grade == DecisionGrade::Correct)
        statisticsData.CorrectDecisions += 1;
    else
        statisticsData.WrongDecisions += 1;
}

// The limits are strict, so a rating of exactly 4 falls in band 1 and exactly 2 in band 3. The
// tests must run from the top down, since a rating of 4.5 would pass all of them.
int StatisticsDataController::GetRateBand(float rate) {
    if (rate > 4) return 0;
    if (rate > 3) return 1;
    if (rate > 2) return 2;
    return 3;
}

// A band outside 0 to 3 throws std::out_of_range from at(). As the upper ends are excluded, band 3
// at level 1 gives 100 to 199.
std::array<int32_t, 6> StatisticsDataController::DrawMoneyRow(int band) {
    std::array<int32_t, 6> values{};
    const Row& row = MoneyTable.at(size_t(band));
    for (size_t i = 0; i < row.size(); ++i)
        values[i] = Engine::Random::Range(row[i].From, row[i].To);
    return values;
}

// Bands 0 and 1 ignore the audience, while bands 2 and 3 start from a share of it. The values
// carry no sign for gain or loss; UpdateSubscribers adds that.
std::array<int32_t, 6> StatisticsDataController::DrawSubscribersRow(int band, int32_t subscribers) {
    std::array<int32_t, 6> values{};
    if (band < 2) {
        const Row& row = SubscribersTable.at(size_t(band));
        for (size_t i = 0; i < row.size(); ++i)
            values[i] = Engine::Random::Range(row[i].From, row[i].To);
        return values;
    }
    // One share of the audience for the whole row; a large audience turns the draw round (bound up to share).
    const auto [low, high] = AudienceShare.at(size_t(band - 2));
    // The product is taken in double and cut to a whole number: 1234 subscribers at a share of
    // 0.25 give 308. With the band 2 bound of 50 for level 1, the draw then runs between 308 and
    // 50.
    const int32_t share = int32_t(double(Engine::Random::Range(low, high)) * subscribers);
    const auto& bounds = SubscribersBounds.at(size_t(band - 2));
    for (size_t i = 0; i < bounds.size(); ++i)
        values[i] = Engine::Random::Range(share, bounds[i]);
    return values;
}

void StatisticsDataController::UpdateSubscribers(const MatchResult& matchResult) {
    GameData& data = Data();
    StatisticsData& stats = *data.Statistics;
    const int band = GetRateBand(matchResult.RefereeRate);
    const auto row = DrawSubscribersRow(band, stats.SocialNetworkSubscribers);
    const int32_t level = data.Player ? data.Player->Level : 1;
    // For example, 1000 subscribers, a rating of 2.5 and level 3 may give a share of 200 against a
    // bound of 1000. If the draw between them is 600, the audience change passed on is -600.
    const int32_t drawn = GameDataUtil::GetValueBasedOnLevel(level, row);
    // A poor match costs followers what a good one would earn them, down to none at all.
    stats.AddSubscribers(band >= 2 ? -drawn : drawn);
}

void StatisticsDataController::UpdateMoney(const MatchResult& matchResult) {
    GameData& data = Data();
    StatisticsData& stats = *data.Statistics;
    const auto row = DrawMoneyRow(GetRateBand(matchResult.RefereeRate));
    const int32_t level = data.Player ? data.Player->Level : 1;
    // The row above is drawn even for the test referee, whose fixed sum then replaces it. Unlike
    // the audience, money is not taken away for a poor match: the lowest range of the table starts
    // at 100.
    const int32_t pay =
        GameDataUtil::IsTestReferee(data) ? TestRefereeMoney : GameDataUtil::GetValueBasedOnLevel(level, row);
    stats.AddMoney(pay);
}

} // namespace Core
