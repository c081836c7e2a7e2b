#pragma once

#include <optional>
#include <string>

namespace Core::Simulation {

// The grade of one referee decision; exactly one of the three flags is set.
struct RefereeDecisionKind {
    bool IsCorrect = true;
    bool IsSlightlyWrong = false;
    bool IsCompletelyWrong = false;
    std::optional<std::string> HintKey;

    static RefereeDecisionKind Correct() { return {}; }
    static RefereeDecisionKind SlightlyWrong(std::string hintKey) { return {false, true, false, std::move(hintKey)}; }
    static RefereeDecisionKind CompletelyWrong(std::string hintKey) { return {false, false, true, std::move(hintKey)}; }

    int GetMistakeLevel() const { return IsCompletelyWrong ? 2 : IsSlightlyWrong ? 1 : 0; }
};

} // namespace Core::Simulation
