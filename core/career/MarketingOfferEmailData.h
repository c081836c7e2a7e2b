/*
 * Describes an offer the player can accept or reject, with its effect delayed until after a game.
 * Only the cost is given to the text; the subscribers and earnings stay out of it and become
 * visible in the result email that an accepted offer sends. All three numbers must be set when the
 * offer is created.
 */
#pragma once

#include "core/career/EmailData.h"

#include <cstdint>
#include <string>

namespace Core {

// A paid marketing offer: it costs money and brings subscribers and earnings.
class MarketingOfferEmailData : public EmailData {
public:
    int32_t Cost = 0;
    int32_t NewSubscribers = 0;
    int32_t Earn = 0;

    std::string GetSender() const override { return "MARKETING_SENDER"; }
    std::string GetTitleKey() const override { return "MARKETING_TITLE"; }
    std::string GetContentKey() const override { return "MARKETING_CONTENT"; }
    EmailTextArguments GetContentData(const Localization::LocalizationManager& localization) const override;
    EmailActionKind GetActions() const override { return EmailActionKind::Reject | EmailActionKind::Accept; }
    bool DoProcessAfterGame(GameData& data, const MatchResult& matchResult, const GameInfo& info,
                            LevelManager* levelManager) override;
};

} // namespace Core
