#pragma once

#include "core/career/EmailData.h"

#include <string>

namespace Core {

// The welcome note from the game's makers.
class DevsEmailData : public EmailData {
public:
    std::string GetSender() const override { return "DEV_SENDER"; }
    std::string GetTitleKey() const override { return "DEVS_EMAIL_TITLE"; }
    std::string GetContentKey() const override { return "DEVS_EMAIL_CONTENT"; }
    EmailActionKind GetActions() const override { return EmailActionKind::None; }
};

} // namespace Core
