/*
 * Turns the match's recorded decisions into one rating. It counts the grades, picks a base and a
 * divisor from the mistakes, and adds correct decisions divided by that divisor.
 */
#include "core/simulation/fouls/RateCalculationManager.h"

#include "core/simulation/GameStatus.h"

#include <algorithm>

namespace Core::Simulation {

float RateCalculationManager::CalculateRate() const {
    int completelyWrong = 0;
    int slightlyWrong = 0;
    int correct = 0;
    for (const FoulDecisionOverview& decision : gameStatus.FoulDecisions) {
        const RefereeDecisionKind& kind = decision.DecisionKind;
        if (kind.IsCompletelyWrong)
            ++completelyWrong;
        else if (kind.IsSlightlyWrong)
            ++slightlyWrong;
        else if (kind.IsCorrect)
            ++correct;
    }
    // One completely wrong decision makes the slightly wrong count irrelevant. With 30 correct
    // decisions, three such mistakes give 2 + 30/40 = 2.75 and two give 3.
    if (completelyWrong >= 3) return GetRate(2.0f, correct, 40);
    if (completelyWrong == 2) return GetRate(2.0f, correct, 30);
    if (completelyWrong == 1) return GetRate(3.0f, correct, 30);
    switch (slightlyWrong) {
    case 0:
        return MaxRate;
    case 1:
        return GetRate(4.75f, correct, 45);
    case 2:
        return GetRate(4.5f, correct, 40);
    case 3:
        return GetRate(4.25f, correct, 35);
    case 4:
        return GetRate(4.0f, correct, 30);
    default:
        return GetRate(3.0f, correct, 20);
    }
}

// The casts avoid integer division, and the cap matters: 4.75 + 45/45 would be 5.75 but returns 5.
float RateCalculationManager::GetRate(float baseValue, int delta, int div) {
    return std::min(MaxRate, float(delta) / float(div) + baseValue);
}

} // namespace Core::Simulation
