/*
 * Describes an email that reports a lottery draw made elsewhere. Won must be set before the text
 * is requested, since it alone selects the content key; there is no action to choose.
 */
#pragma once

#include "core/career/EmailData.h"

#include <string>

namespace Core {

// The lottery result.
class LotteryEmailData : public EmailData {
public:
    LotteryEmailData() = default;
    explicit LotteryEmailData(bool won) : Won(won) {}

    bool Won = false;

    std::string GetSender() const override { return "LOTTERY_SENDER"; }
    std::string GetTitleKey() const override { return "LOTTERY_EMAIL_TITLE"; }
    std::string GetContentKey() const override { return Won ? "LOTTERY_WON_CONTENT" : "LOTTERY_LOOSE_CONTENT"; }
    EmailActionKind GetActions() const override { return EmailActionKind::None; }
};

} // namespace Core
