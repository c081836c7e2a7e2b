/*
 * Describes the mail that reports the points gained by refusing a bribe, through fixed text keys
 * and one number for the content.
 */
#pragma once

#include "core/career/EmailData.h"

#include <cstdint>
#include <string>

namespace Core {

// Points for a rejected bribe.
class RejectBribeEmailData : public EmailData {
public:
    int32_t Delta = 0; // points gained

    std::string GetSender() const override { return "POLICE_SENDER"; }
    std::string GetTitleKey() const override { return "MATCH_FIXING_GAME_EMAIL_TITLE"; }
    std::string GetContentKey() const override { return "REJECT_BRIBE_EMAIL_CONTENT"; }
    // Delta is the argument for the text behind GetContentKey, so the two must change together.
    EmailTextArguments GetContentData(const Localization::LocalizationManager& localization) const override;
    EmailActionKind GetActions() const override { return EmailActionKind::None; }
};

} // namespace Core
