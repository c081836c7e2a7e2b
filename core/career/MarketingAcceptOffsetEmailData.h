/*
 * Describes the follow-up email to an accepted marketing offer. It only reports: the offer copies
 * its own figures in here after applying them to the statistics, so changing these fields affects
 * the text and not the career.
 */
#pragma once

#include "core/career/EmailData.h"

#include <cstdint>
#include <string>

namespace Core {

// The result of an accepted marketing offer.
class MarketingAcceptOffsetEmailData : public EmailData {
public:
    int32_t NewSubscribers = 0;
    int32_t Earn = 0;

    std::string GetSender() const override { return "MARKETING_SENDER"; }
    std::string GetTitleKey() const override { return "RE_MARKETING_TITLE"; }
    std::string GetContentKey() const override { return "MARKETING_ACCEPT_OFFER_CONTENT"; }
    EmailTextArguments GetContentData(const Localization::LocalizationManager& localization) const override;
    EmailActionKind GetActions() const override { return EmailActionKind::None; }
};

} // namespace Core
