#pragma once

#include "core/simulation/fouls/model/FoulDecisionOverview.h"
#include "core/simulation/teams/MatchPlayState.h"
#include "engine/Component.h"

#include <string>
#include <vector>

namespace Core {
struct GameInfo;
}

namespace Core::Simulation {

class Team;

// The match record: the flags, both scores, the referee's decisions and, once the match is over, its rating
// and progress points.
//
// Play is paused while the user has paused it or while any interrupting flow or overlay holds it (a goal, a
// free-throw miss, a foul, an injury or back-court call, a period break). The two parts are kept apart so
// that neither clears the other: the user's pause and resume change only the user's part, and each flow
// releases only the hold it took.
class GameStatus : public Engine::Component, public MatchPlayState {
public:
    bool GameStarted = false;
    bool GameFinished = false;
    int HomeTeamGoals = 0;
    int AwayTeamGoals = 0;
    std::vector<FoulDecisionOverview> FoulDecisions;
    float RefereeRate = 0;
    int PointsDelta = 0;
    // The clock stands while free throws are taken; play itself goes on.
    bool ClockStopped = false;

    bool GamePaused() const override { return userPaused || holds > 0; }
    bool IsGameFinished() const override { return GameFinished; }
    bool IsUserPaused() const { return userPaused; }
    void SetUserPaused(bool paused) { userPaused = paused; }
    void HoldPlay() { ++holds; }
    void ReleasePlay();
    int PlayHolds() const { return holds; }
    // Running: started, not paused and not finished.
    bool IsRunning() const { return GameStarted && !GamePaused() && !GameFinished; }

    std::vector<RefereeDecisionKind> GetAllDecisionKinds() const;
    bool AllFoulsIgnored() const;
    std::string GetWinner(const GameInfo& info) const;
    std::string GetLooser(const GameInfo& gameInfo) const;
    bool IsDraw() const { return HomeTeamGoals == AwayTeamGoals; }
    int GetScoreDifference() const;
    // The other team has scored more.
    bool IsTrailing(const Team& team) const;

private:
    bool userPaused = false;
    int holds = 0;
};

} // namespace Core::Simulation
