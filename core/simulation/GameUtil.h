#pragma once

#include "core/career/GameInfo.h"
#include "core/career/Region.h"
#include "core/simulation/ShotKind.h"

#include <optional>
#include <string>

namespace Core {
struct GameData;
}

namespace Core::Simulation {

class CourtCell;
class GameEventProcessor;
class GameStatus;
class GameTime;
class Player;

namespace GameUtil {

// False in the first and the last 30 game seconds of a period.
bool CanGenerateEvent(const GameTime& gameTime);
// Two or three points by the cell's zone; never a free throw.
ShotKind GetShotKind(const CourtCell& cell);
ShotKind GetShotKind(const Player& playerWithBall);
bool IsFoulEventInQueue(const GameEventProcessor& processor);
bool IsShotEventInQueue(const GameEventProcessor& processor);

} // namespace GameUtil

} // namespace Core::Simulation
