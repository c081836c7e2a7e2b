/*
 * Moves a player whose team-mate has the ball. The checks in a play step run in a fixed order and
 * the first one that applies ends it, so going forward comes last, and only while a team-mate
 * actually holds the ball.
 */
#include "core/simulation/ai/SupportAttackStrategy.h"

#include "core/simulation/court/CourtCell.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"

#include <cstdlib>

namespace Core::Simulation {

namespace {
constexpr int MaxColumnsAheadOfBall = 6;
} // namespace

void SupportAttackStrategy::MakePlayStep() {
    if (IsHardInjured(*myPlayer)) return;
    if (TryInjury()) return;
    if (myPlayer->HasPossession() || !OwnTeam()->HasPossession()) return;
    if (TryBackToRect()) return;
    if (IsTooFarFromBall()) {
        GetBack(false);
        return;
    }
    if (TryMoveAwayFromCloseTeamMate(CellTest::ForwardOrLevel)) return;
    TryMoveForward();
}

// With the carrier of a team placed Left on column 10, column 16 is still close enough and 17 is
// too far.
bool SupportAttackStrategy::IsTooFarFromBall() const {
    const Player* carrier = OwnTeam()->GetPlayerWithBall();
    if (!carrier || !carrier->Cell) return false;
    int ahead = Ahead(Placement(), carrier->Cell->X, myPlayer->Cell->X);
    return ahead > 0 && std::abs(ahead) > MaxColumnsAheadOfBall;
}

bool SupportAttackStrategy::TryMoveForward() {
    // While the ball is in the air nobody of his team holds it, and he waits.
    if (!OwnTeam()->GetPlayerWithBall()) return false;
    CourtCell* cell = GetForwardCellToMove(false, true);
    if (!cell) return false;
    QueueMove(cell);
    return true;
}

} // namespace Core::Simulation
