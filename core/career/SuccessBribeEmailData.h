/*
 * Describes an e-mail by constant text keys plus a team and a sum. The team goes into the sender
 * line and the sum into the content, so both fields must be set before the texts are formatted; no
 * action is offered.
 */
#pragma once

#include "core/career/EmailData.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Core {

// The payment of an accepted bribe.
class SuccessBribeEmailData : public EmailData {
public:
    std::optional<std::string> Team; // team key
    int32_t Money = 0;

    std::string GetSender() const override { return "MANAGER_SENDER"; }
    EmailTextArguments GetSenderData(const Localization::LocalizationManager& localization) const override;
    std::string GetTitleKey() const override { return "SUCCESS_BRIBE_EMAIL_TITLE"; }
    std::string GetContentKey() const override { return "SUCCESS_BRIBE_EMAIL_CONTENT"; }
    EmailTextArguments GetContentData(const Localization::LocalizationManager& localization) const override;
    EmailActionKind GetActions() const override { return EmailActionKind::None; }
};

} // namespace Core
