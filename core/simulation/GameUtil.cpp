/*
 * Decides from the match clock whether an event may be generated, and from a cell's coordinates
 * whether a shot counts two or three points. The queue checks forward to the event processor.
 */
#include "core/simulation/GameUtil.h"

#include "core/career/GameData.h"
#include "core/simulation/GameEventProcessor.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/GameTime.h"
#include "core/simulation/ShotEvent.h"
#include "core/simulation/court/CourtCell.h"
#include "core/simulation/teams/Player.h"

namespace Core::Simulation::GameUtil {

namespace {
// Rows at or below the threshold (and mirrored at the top) are three-point cells near the baskets.
int ThreePointThreshold(int column) {
    // Mirrors the right half onto the left: column 20 becomes 9 and gets threshold 5.
    int x = column <= 14 ? column : 29 - column;
    if (x <= 5) return 2;
    if (x <= 7) return 3;
    if (x == 8) return 4;
    if (x == 9) return 5;
    return -1;
}
} // namespace

bool CanGenerateEvent(const GameTime& gameTime) {
    if (gameTime.Minutes == 0) return gameTime.Seconds > 30;
    // Minutes count up from 0, so a 12-minute period has 11 as its last: 11:29 passes, 11:30 does
    // not.
    int lastMinute = (gameTime.IsOvertime() ? GameTime::OvertimePeriodMinutes : GameTime::RegularPeriodMinutes) - 1;
    return gameTime.Minutes < lastMinute || gameTime.Seconds < 30;
}

ShotKind GetShotKind(const CourtCell& cell) {
    int t = ThreePointThreshold(cell.X);
    // Columns 10 to 19 have no two-point rows.
    if (t < 0) return ShotKind::ThreePoints;
    // In column 3 the threshold is 2, so rows 3 to 16 give two points while rows 2 and 17 give
    // three.
    return t < cell.Y && cell.Y < 19 - t ? ShotKind::TwoPoints : ShotKind::ThreePoints;
}

ShotKind GetShotKind(const Player& playerWithBall) {
    return GetShotKind(*playerWithBall.Cell);
}

bool IsFoulEventInQueue(const GameEventProcessor& processor) {
    return processor.IsFoulEventInQueue();
}

bool IsShotEventInQueue(const GameEventProcessor& processor) {
    return processor.IsShotEventInQueue();
}

} // namespace Core::Simulation::GameUtil
