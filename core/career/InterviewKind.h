#pragma once

#include <cstdint>

namespace Core {

// Topics of the post-match interview. Saved by value.
enum class InterviewKind : int32_t {
    Debut = 0,
    PerfectGame = 1,
    BadGame = 2,
    DeleteCoach = 3,
    Lottery = 4,
    MatchFixingGames = 5,
    NextSeasonExpectation = 6,
    IgnoredInjury = 7,
    FightOpinion = 8,
    RefereeConflict = 9,
    AcceptedWrongGoal = 10,
    DeclinedClearGoal = 11,
};

} // namespace Core
