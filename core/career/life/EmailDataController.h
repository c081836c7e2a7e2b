#pragma once

#include "core/career/GameData.h"
#include "engine/Component.h"

#include <algorithm>
#include <memory>

namespace Core {

struct MatchResult;
class GameDataController;
class LevelManager;
class PlayerNameController;

// Decides which e-mail arrives after a match (at most one) and settles the open ones. One instance lives for the
// whole run.
class EmailDataController : public Engine::Component {
public:
    void OnCreate() override;

    // Adds at most one new e-mail: the first candidate, in a fixed order, whose condition holds. Runs after the
    // career's next game has been chosen, so a bribe names a side of the match to come.
    void GenerateEmailsAfterGame();
    // Settles every e-mail not yet settled, with the match just played; e-mails added meanwhile wait for the next
    // match.
    void ProcessEmailsAfterGame(const MatchResult& matchResult, const GameInfo& info, LevelManager* levelManager);
    // One of the newest maxEmailsToCheck e-mails is a T; -1 looks at the whole inbox.
    template <class T> bool IsTooFrequent(int maxEmailsToCheck) const;

private:
    GameData& Data() const;
    std::shared_ptr<EmailData> ChooseEmail();

    GameDataController* gameDataController = nullptr;
    PlayerNameController* playerNameController = nullptr;
};

template <class T> bool EmailDataController::IsTooFrequent(int maxEmailsToCheck) const {
    const auto& emails = *Data().Emails;
    size_t count = maxEmailsToCheck < 0 ? emails.size() : std::min(emails.size(), size_t(maxEmailsToCheck));
    for (size_t i = emails.size() - count; i < emails.size(); ++i)
        if (dynamic_cast<const T*>(emails[i].get())) return true;
    return false;
}

} // namespace Core
