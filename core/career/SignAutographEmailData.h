/*
 * Describes an email that offers two choices, reject and accept, combined as flags in one value.
 * After a game, DoProcessAfterGame reads the choice from SelectedAction and acts on acceptance
 * alone.
 */
#pragma once

#include "core/career/EmailData.h"

#include <string>

namespace Core {

// A fan's request for an autograph.
class SignAutographEmailData : public EmailData {
public:
    std::string GetSender() const override { return "FAN_SENDER"; }
    std::string GetTitleKey() const override { return "FAN_TITLE"; }
    std::string GetContentKey() const override { return "FAN_DESCRIPTION"; }
    EmailActionKind GetActions() const override { return EmailActionKind::Reject | EmailActionKind::Accept; }
    bool DoProcessAfterGame(GameData& data, const MatchResult& matchResult, const GameInfo& info,
                            LevelManager* levelManager) override;
};

} // namespace Core
