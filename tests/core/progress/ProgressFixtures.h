#pragma once

#include "core/career/GameData.h"
#include "core/simulation/GameStatus.h"

#include <initializer_list>

// Test helpers: decided foul situations and match records.
namespace ProgressFixtures {

enum class Grade { Correct, SlightlyWrong, CompletelyWrong };

inline Core::Simulation::RefereeDecisionKind Kind(Grade grade) {
    using Core::Simulation::RefereeDecisionKind;
    switch (grade) {
    case Grade::Correct:
        return RefereeDecisionKind::Correct();
    case Grade::SlightlyWrong:
        return RefereeDecisionKind::SlightlyWrong("HINT");
    case Grade::CompletelyWrong:
        break;
    }
    return RefereeDecisionKind::CompletelyWrong("HINT");
}

// One situation with one player decision per entry (P, T, D flags).
inline Core::Simulation::FoulDecisionOverview
Situation(Grade grade, std::initializer_list<Core::Simulation::PlayerDecision> players = {}, bool ignored = false) {
    Core::Simulation::FoulDecisionOverview decision;
    decision.DecisionKind = Kind(grade);
    decision.IsIgnored = ignored;
    for (const auto& player : players)
        decision.PlayerDecisions.emplace_back(nullptr, player);
    return decision;
}

inline Core::Simulation::PlayerDecision P() {
    return {true, false, false};
}
inline Core::Simulation::PlayerDecision T() {
    return {false, true, false};
}
inline Core::Simulation::PlayerDecision D() {
    return {false, false, true};
}
inline Core::Simulation::PlayerDecision None() {
    return {};
}

inline Core::Simulation::GameStatus Status(std::initializer_list<Core::Simulation::FoulDecisionOverview> decisions = {},
                                           float rate = 5, int pointsDelta = 0) {
    Core::Simulation::GameStatus status;
    status.FoulDecisions.assign(decisions.begin(), decisions.end());
    status.RefereeRate = rate;
    status.PointsDelta = pointsDelta;
    status.HomeTeamGoals = 80;
    status.AwayTeamGoals = 70;
    return status;
}

// A career at a level with a started season of that level's league.
inline std::shared_ptr<Core::GameData> Career(int32_t level, int32_t points = 0) {
    auto data = std::make_shared<Core::GameData>();
    data->Player->Name = "Ann";
    data->Player->Level = level;
    data->Player->MaxAchievedLevel = level;
    data->Player->Points = points;
    data->Season->StartNewSeason(*data, nullptr);
    return data;
}

// Ends the season: a final decided for its first team.
inline void CompleteSeason(Core::GameData& data) {
    data.Season->FinalSeries = std::make_shared<Core::PlayoffRoundSeries>(Core::PlayoffRoundSeries{"A", "B", 4, 1});
}

} // namespace ProgressFixtures
