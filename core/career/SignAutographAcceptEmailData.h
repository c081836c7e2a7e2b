/*
 * Supplies the text keys of an email that asks for no action; SignAutographEmailData adds it after
 * a game when the user accepted the request.
 */
#pragma once

#include "core/career/EmailData.h"

#include <string>

namespace Core {

// A fan's thanks for an autograph.
class SignAutographAcceptEmailData : public EmailData {
public:
    std::string GetSender() const override { return "FAN_SENDER"; }
    std::string GetTitleKey() const override { return "RE_FAN_TITLE"; }
    std::string GetContentKey() const override { return "RE_FAN_DESCRIPTION"; }
    EmailActionKind GetActions() const override { return EmailActionKind::None; }
};

} // namespace Core
