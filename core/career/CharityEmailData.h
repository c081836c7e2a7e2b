#pragma once

#include "core/career/EmailData.h"

#include <cstdint>
#include <string>

namespace Core {

// A request for a donation; accepted, it costs the money and brings subscribers.
class CharityEmailData : public EmailData {
public:
    int32_t Money = 0;            // donation asked
    int32_t SubscribersDelta = 0; // subscribers gained by donating

    std::string GetSender() const override { return "CHARITY_SENDER"; }
    std::string GetTitleKey() const override { return "CHARITY_EMAIL_TITLE"; }
    std::string GetContentKey() const override { return "CHARITY_EMAIL_CONTENT"; }
    EmailTextArguments GetContentData(const Localization::LocalizationManager& localization) const override;
    EmailActionKind GetActions() const override { return EmailActionKind::Reject | EmailActionKind::Accept; }
    bool DoProcessAfterGame(GameData& data, const MatchResult& matchResult, const GameInfo& info,
                            LevelManager* levelManager) override;
};

} // namespace Core
