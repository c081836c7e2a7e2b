/*
 * Supplies the sender and text keys of the mail that RefereeConflictEmailData adds once the match
 * is settled.
 */
#pragma once

#include "core/career/EmailData.h"

#include <optional>
#include <string>

namespace Core {

// Another referee's answer to a conflict.
class RefereeConflictAnswerEmailData : public EmailData {
public:
    // Filled in after construction from the conflict mail; while it is unset, GetSenderData
    // formats empty text.
    std::optional<std::string> RefereeName;

    std::string GetSender() const override { return "IN_GAME_SENDER"; }
    EmailTextArguments GetSenderData(const Localization::LocalizationManager& localization) const override;
    std::string GetTitleKey() const override { return "RE_REFEREE_CONFLICT_TITLE"; }
    std::string GetContentKey() const override { return "RE_REFEREE_CONFLICT_CONTENT"; }
    EmailActionKind GetActions() const override { return EmailActionKind::None; }
};

} // namespace Core
