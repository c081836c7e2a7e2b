#pragma once

#include "core/career/EmailData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Core {

// A conflict with another referee: the next match must reach a rating or cost points.
class RefereeConflictEmailData : public EmailData {
public:
    std::optional<std::string> RefereeName;
    std::optional<std::string> PlayerName;
    int32_t Delta = 0;        // points at stake
    float MinimumRate = 0.0f; // rating below which the points are lost

    std::string GetSender() const override { return "BASKETBALL_SENDER"; }
    std::string GetTitleKey() const override { return "REFEREE_CONFLICT_TITLE"; }
    std::string GetContentKey() const override { return "REFEREE_CONFLICT_CONTENT"; }
    EmailTextArguments GetContentData(const Localization::LocalizationManager& localization) const override;
    EmailActionKind GetActions() const override { return EmailActionKind::None; }
    bool DoProcessAfterGame(GameData& data, const MatchResult& matchResult, const GameInfo& info,
                            LevelManager* levelManager) override;
};

} // namespace Core
