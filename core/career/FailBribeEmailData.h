/*
 * Defines an e-mail that only informs: it offers no answers, fills its content text with Delta,
 * and inherits DoProcessAfterGame, so the first ProcessAfterGame call settles it without touching
 * the career record.
 */
#pragma once

#include "core/career/EmailData.h"

#include <cstdint>
#include <string>

namespace Core {

// An accepted bribe was exposed.
class FailBribeEmailData : public EmailData {
public:
    int32_t Delta = 0; // points lost (negative)

    std::string GetSender() const override { return "POLICE_SENDER"; }
    std::string GetTitleKey() const override { return "MATCH_FIXING_GAME_EMAIL_TITLE"; }
    std::string GetContentKey() const override { return "FAIL_BRIBE_EMAIL_CONTENT"; }
    EmailTextArguments GetContentData(const Localization::LocalizationManager& localization) const override;
    EmailActionKind GetActions() const override { return EmailActionKind::None; }
};

} // namespace Core
