#pragma once

#include "core/simulation/MatchContext.h"
#include "core/simulation/ai/SmallList.h"
#include "core/simulation/court/CourtRect.h"
#include "core/simulation/teams/PlayerStrategy.h"
#include "core/simulation/teams/StepKind.h"
#include "core/simulation/teams/TeamPlacement.h"
#include "core/util/Utils.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace Core::Simulation {

class CourtCell;
class GameEvent;
class Player;
class Team;

// The eight neighbours of a cell, or the cells up to two steps away.
using CellList = SmallList<CourtCell*, 64>;
using PlayerList = SmallList<Player*, 10>;

// What every player strategy shares: the player, his working area, the kind of step and the row he stood on
// when the strategy was made, and the movement helpers that the concrete strategies chain in their priority
// order. Each Try... helper (and GetBack) returns true when it has settled the player's action for this step,
// as a rule by queuing one event; the first true ends the step. Directions are those of the player's own
// team: a team placed Left attacks towards larger X.
class PlayerStrategyBase : public PlayerStrategy {
public:
    PlayerStrategyBase(Player* player, StepKind stepKind, CourtRect rect, const MatchContext& context);

    // The row of the player's cell when the strategy was made; the defence of the other team reads it too.
    int OriginalPositionY = 0;

    virtual bool TryInjury();

    Player* GetPlayer() const { return myPlayer; }
    StepKind GetStepKind() const { return stepKind; }
    const CourtRect& GetRect() const { return myRect; }

    // The basket that the player's team attacks.
    CourtCell* GetShotTargetPosition() const;
    int GetNeighbourPlayersCount(const CourtCell& cell) const;
    bool IsFree(const Player& player) const;
    // Nothing stands on, or is on the way to, a neighbour of `cell` that lies ahead of `player`.
    bool IsFree(const CourtCell& cell, const Player& player) const;
    bool GetBack(bool getBackForce);
    bool GetBack(bool getBackForce, const CourtRect& rect);
    CourtCell* GetForwardCellToMove(bool strict, bool checkRect) const;
    CourtCell* GetForwardCellToMove(bool strict, bool checkRect, const CourtRect& rect) const;
    // The player has not yet reached the front edge of his area.
    bool CanMoveForward() const;
    // A defender stays strictly behind every forward of his team.
    bool CanMoveForward(const CourtCell& cell) const;
    // A forward stays strictly ahead of every defender of his team.
    bool CanMoveBack(const CourtCell& cell) const;
    // Which cells the step away from a team-mate may go to.
    enum class CellTest { Any = 0, ForwardOrLevel = 1, BackwardOrLevel = 2 };
    bool TryMoveAwayFromCloseTeamMate(CellTest test);
    bool TryBackToRect();
    bool TryBackToRect(const CourtRect& rect);

    // The first three players of a team's list defend, the last two attack.
    static std::span<Player* const> GetDefenders(const Team& team);
    static std::span<Player* const> GetForwards(const Team& team);
    // The row a player stood on when his strategy was made; his current row when it is not one of ours.
    static int GetOriginalPositionY(const Player& player);

protected:
    // How far `x` lies ahead of column `from` for a team on `placement`: positive ahead, negative behind.
    static int Ahead(TeamPlacement placement, int from, int x);
    int Ahead(int x) const;
    TeamPlacement Placement() const;
    Team* OwnTeam() const;
    Team* OpponentTeam() const;
    // A uniform pick among the first `count` items (fewer when the list is shorter), by the shared shuffle.
    template <class T, std::size_t N> static T PickFromFirst(const SmallList<T, N>& list, std::size_t count) {
        return Util::Utils::FirstOfShuffled(std::span<const T>(list.begin(), std::min(count, list.Size())));
    }

    // The neighbours of a cell with their columns from behind to ahead in the player's attacking direction,
    // so that a position and its mirror image make mirrored choices.
    CellList Neighbours(const CourtCell& cell) const;
    // A column as a team placed Left sees it: the same for Left, 29 - x for Right.
    int LeftFrameColumn(int x) const;
    // The middle cell of an area, worked out as for a team placed Left and mirrored.
    const CourtCell* MiddleCell(const CourtRect& rect) const;

    void Queue(std::shared_ptr<GameEvent> event) const;
    void QueueMove(CourtCell* target) const;
    bool IsHardInjured(const Player& player) const;

    Player* myPlayer;
    StepKind stepKind;
    CourtRect myRect;
    MatchContext context;
};

} // namespace Core::Simulation
