#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Core {

struct GameInfo;

// The kind of a decided situation, as the career reads it (same values as the match's own kinds).
enum class SituationKind : int32_t {
    Travelling = 0,
    Injury = 1,
    PersonalOffensive = 2,
    PersonalDefensive = 3,
    PersonalShootingFoul = 4,
    TechnicalDefensive = 5,
    TechnicalOffensive = 6,
    Fight = 7,
    BackCourt = 8,
};

// How right the referee was in one situation.
enum class DecisionGrade : int32_t {
    Correct = 0,
    SlightlyWrong = 1,
    CompletelyWrong = 2,
};

// One decided situation: what the referee gave, without the players or teams it was given to.
struct MatchDecision {
    SituationKind Kind = SituationKind::Travelling;
    DecisionGrade Grade = DecisionGrade::Correct;
    bool IsIgnored = false;
    // Some player of the situation got a personal, a technical or a disqualifying foul.
    bool AnyPersonalFoul = false;
    bool AnyTechnicalFoul = false;
    bool AnyDisqualifyingFoul = false;
    // A coach was sent off.
    bool CoachDeleted = false;

    bool IsCorrect() const { return Grade == DecisionGrade::Correct; }
};

// What the career needs from a finished match: the score, the rating and points, and the decisions in the
// order they were made.
struct MatchResult {
    int HomeTeamGoals = 0;
    int AwayTeamGoals = 0;
    float RefereeRate = 0;
    int PointsDelta = 0;
    // Either team fielded a superstar.
    bool WithSuperStars = false;
    std::vector<MatchDecision> Decisions;

    std::vector<DecisionGrade> GetAllDecisionKinds() const;
    bool AllFoulsIgnored() const;
    // Team keys of the game; both name the away team after a draw.
    std::string GetWinner(const GameInfo& info) const;
    std::string GetLooser(const GameInfo& info) const;
    bool IsDraw() const { return HomeTeamGoals == AwayTeamGoals; }
    int GetScoreDifference() const;
};

} // namespace Core
