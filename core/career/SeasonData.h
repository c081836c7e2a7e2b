#pragma once

#include "core/career/PlayoffRoundSeries.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Core {

struct GameData;
class LevelManager;

// The current league season. The table keeps the league's listing order, which the save keeps too.
struct SeasonData {
    using Table = std::vector<std::pair<std::string, int32_t>>;

    int32_t Year = CurrentYear() - 1; // starting a season adds 1
    int32_t MatchDay = 1;
    std::optional<Table> TeamPoints{std::in_place};
    std::optional<std::vector<std::shared_ptr<PlayoffRoundSeries>>> QuoterFinalSeries;
    std::optional<std::vector<std::shared_ptr<PlayoffRoundSeries>>> SemiFinalSeries;
    std::shared_ptr<PlayoffRoundSeries> FinalSeries;

    void StartNewSeason(GameData& data, LevelManager* levelManager);

    static int32_t CurrentYear();
};

} // namespace Core
