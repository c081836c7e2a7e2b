#pragma once

namespace Core {

// The scores of a match as the match engine plays it at the match scene's pace, so that the games the career
// only simulates read like the refereed ones beside them. Measured with `courtcall-sim batch --json` over
// 1,000 seeded cup matches (winnerScorePercentiles, marginPercentiles): the winner scores 16 to 29 points
// (5th to 95th percentile) when the referee lets every situation go and 19 to 32 with every call made, 25 in
// the middle; the margin is 1 to 16, 5 in the middle.
struct ScoreScale {
    // The winner's points of a simulated game: a whole number in [WinnerMin, WinnerMax).
    static constexpr int WinnerMin = 17;
    static constexpr int WinnerMax = 33;
    // The margin: a whole number in [1, MarginMax).
    static constexpr int MarginMax = 13;
    // A big win: 11 points of a winner's middle 90 on the old scale of 60 to 119 is 12 %; 12 % of this scale's
    // middle 25 is 3, so a win by more than 3.
    static constexpr int BigWinMargin = 4;
};

} // namespace Core
