#pragma once

#include "core/simulation/MatchContext.h"
#include "core/simulation/ai/CoachStrategy.h"
#include "core/simulation/court/CourtRect.h"
#include "core/simulation/teams/PlayerRole.h"
#include "core/simulation/teams/TeamPlacement.h"
#include "core/simulation/teams/TeamStrategy.h"

#include <memory>
#include <span>
#include <vector>

namespace Core::Simulation {

class PlayerStrategy;

// The team AI: roles, working areas and marks of the five players, the strategy that fits each player's
// situation, the team's play step (the carrier last) and the line-up for every restart. Positions are
// written for a team placed Left and mirrored (column c becomes 29 - c) for a team placed Right.
class TeamStrategyImpl final : public TeamStrategy {
public:
    TeamStrategyImpl(Team* team, const MatchContext& context);
    ~TeamStrategyImpl() override;

    void GenerateStartLineUp(bool isGameStart) override;
    void GenerateScoreResumeLineUp() override;
    void GenerateOffensivePossession() override;
    void GenerateFreeThrowPossession() override;
    void MakePlayStep() override;
    StepKind GetStepKind() const override { return stepKind; }

    void GeneratePlayerStrategies();
    void GeneratePlayerStrategiesIncrementally();
    std::unique_ptr<PlayerStrategy> GenerateStrategy(Player* player, Player* playerToCover, CourtRect playerRect);
    CourtRect GetDefendRect(CourtRect rect, const Player& player) const;
    // Places one to three players in a column (`row` is a column number); any other count is refused.
    void LineUpPlayersInRow(std::span<Player* const> players, int row);
    void GenerateScoreResumePlayerLineUp();

    // The area table, by the player's index in the team's list.
    static CourtRect GetPlayerRect(int index, TeamPlacement placement);
    // The opponent each player marks, by index in the opponents' list.
    static int GetMarkedOpponentIndex(int index);
    static CourtRect GetDefendRect(CourtRect rect, PlayerRole role, TeamPlacement placement);

    const CoachStrategy* GetCoachStrategy() const { return coachStrategy.get(); }
    // Play steps made by this strategy; the simulator reports them.
    int PlayStepCount() const { return playSteps; }

private:
    void SetPlayerRoles();
    void GenerateCoachStrategy();
    int Mirror(int column) const;
    void Place(Player* player, int x, int y);
    Team* Opponent() const;

    MatchContext context;
    StepKind stepKind = StepKind::Other;
    Player* cachedPlayerWithBall = nullptr;
    StepKind cachedStepKind = StepKind::Other;
    int cachedPeriodNumber = -1;
    std::unique_ptr<CoachStrategy> coachStrategy;
    int playSteps = 0;
};

} // namespace Core::Simulation
