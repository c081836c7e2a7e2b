/*
 * A notice that asks for no answer: its sender, title and text are fixed keys, and the number of
 * subscribers is the one value it stores.
 */
#pragma once

#include "core/career/EmailData.h"

#include <cstdint>
#include <string>

namespace Core {

// Thanks for a donation.
class CharitySuccessEmailData : public EmailData {
public:
    int32_t Subscribers = 0;

    std::string GetSender() const override { return "CHARITY_SENDER"; }
    // The same key as the donation request, so both emails carry one title.
    std::string GetTitleKey() const override { return "CHARITY_EMAIL_TITLE"; }
    std::string GetContentKey() const override { return "CHARITY_SUCCESS_EMAIL_TITLE"; }
    EmailTextArguments GetContentData(const Localization::LocalizationManager& localization) const override;
    EmailActionKind GetActions() const override { return EmailActionKind::None; }
};

} // namespace Core
