#pragma once

#include "core/career/EmailData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Core {

// An offer of money for a result.
class BribeEmailData : public EmailData {
public:
    std::optional<std::string> PlayerName; // referee name at the time
    std::optional<std::string> Team;       // team key of the paying team
    int32_t Money = 0;                     // offered sum
    int32_t PointsOnReject = 0;
    int32_t PointsOnFail = 0; // negative: the points lost if the bribe is exposed

    std::string GetSender() const override { return "MANAGER_SENDER"; }
    EmailTextArguments GetSenderData(const Localization::LocalizationManager& localization) const override;
    std::string GetTitleKey() const override { return "BRIBE_EMAIL_TITLE"; }
    std::string GetContentKey() const override { return "BRIBE_EMAIL_CONTENT"; }
    EmailTextArguments GetContentData(const Localization::LocalizationManager& localization) const override;
    EmailActionKind GetActions() const override { return EmailActionKind::Reject | EmailActionKind::Accept; }
    bool DoProcessAfterGame(GameData& data, const MatchResult& matchResult, const GameInfo& info,
                            LevelManager* levelManager) override;
};

} // namespace Core
