/*
 * Describes an email that demands money and lets the player accept or reject. The text keys are
 * fixed and the sum is passed as a text argument; the chosen action takes effect only in
 * DoProcessAfterGame, which therefore relies on Money staying unchanged until then.
 */
#pragma once

#include "core/career/EmailData.h"

#include <cstdint>
#include <string>

namespace Core {

// A ransom demand; paid, it takes at most all the money.
class HackerEmailData : public EmailData {
public:
    int32_t Money = 0; // ransom demanded

    std::string GetSender() const override { return "HACKER_SENDER"; }
    std::string GetTitleKey() const override { return "HACKER_EMAIL_TITLE"; }
    std::string GetContentKey() const override { return "HACKER_EMAIL_CONTENT"; }
    EmailTextArguments GetContentData(const Localization::LocalizationManager& localization) const override;
    EmailActionKind GetActions() const override { return EmailActionKind::Reject | EmailActionKind::Accept; }
    bool DoProcessAfterGame(GameData& data, const MatchResult& matchResult, const GameInfo& info,
                            LevelManager* levelManager) override;
};

} // namespace Core
