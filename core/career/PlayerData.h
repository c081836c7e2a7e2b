/*
 * Holds the referee's career state as plain fields whose defaults describe a career not yet begun.
 */
#pragma once

#include "core/career/GameInfo.h"
#include "core/career/RefereeJudgeKind.h"
#include "core/career/RefereeStatus.h"
#include "core/career/Region.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Core {

// The referee. An empty name means that no career exists.
struct PlayerData {
    // The default is an engaged optional holding empty text, not nullopt, so has_value() alone
    // does not show that a career exists.
    std::optional<std::string> Name = std::string();
    int32_t TypeIndex = 0;
    bool GameEndViewed = false;
    Core::Region Region = Core::Region::America;
    int32_t Level = 1;
    bool IsLevelProgressViewed = false;
    int32_t MaxAchievedLevel = 1;
    int32_t Points = 0;
    RefereeStatus Status = RefereeStatus::NoName;
    RefereeJudgeKind JudgeKind = RefereeJudgeKind::Calm;
    // Copying the struct copies only the pointer, so both copies then share one GameInfo.
    std::shared_ptr<GameInfo> NextGameInfo = std::make_shared<GameInfo>();
};

} // namespace Core
