#pragma once

#include "core/career/GameData.h"
#include "core/career/MatchResult.h"

#include <initializer_list>

// Test helpers: decided foul situations and match records.
namespace ProgressFixtures {

using Grade = Core::DecisionGrade;

// The fouls one player got in a situation.
struct PlayerCall {
    bool personal = false;
    bool technical = false;
    bool disqualifying = false;
};

// One situation with one player decision per entry (P, T, D flags).
inline Core::MatchDecision Situation(Grade grade, std::initializer_list<PlayerCall> players = {},
                                     bool ignored = false) {
    Core::MatchDecision decision;
    decision.Grade = grade;
    decision.IsIgnored = ignored;
    for (const PlayerCall& player : players) {
        decision.AnyPersonalFoul |= player.personal;
        decision.AnyTechnicalFoul |= player.technical;
        decision.AnyDisqualifyingFoul |= player.disqualifying;
    }
    return decision;
}

inline PlayerCall P() {
    return {true, false, false};
}
inline PlayerCall T() {
    return {false, true, false};
}
inline PlayerCall D() {
    return {false, false, true};
}
inline PlayerCall None() {
    return {};
}

inline Core::MatchResult Status(std::initializer_list<Core::MatchDecision> decisions = {}, float rate = 5,
                                int pointsDelta = 0) {
    Core::MatchResult result;
    result.Decisions.assign(decisions.begin(), decisions.end());
    result.RefereeRate = rate;
    result.PointsDelta = pointsDelta;
    result.HomeTeamGoals = 80;
    result.AwayTeamGoals = 70;
    return result;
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
