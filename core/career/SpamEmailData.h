/*
 * Fills in the EmailData interface with constant text keys and no action, adding no fields or
 * format arguments of its own.
 */
#pragma once

#include "core/career/EmailData.h"

#include <string>

namespace Core {

// Spam.
class SpamEmailData : public EmailData {
public:
    std::string GetSender() const override { return "SPAM_SENDER"; }
    std::string GetTitleKey() const override { return "SPAM_EMAIL_TITLE"; }
    std::string GetContentKey() const override { return "SPAM_EMAIL_CONTENT"; }
    EmailActionKind GetActions() const override { return EmailActionKind::None; }
};

} // namespace Core
