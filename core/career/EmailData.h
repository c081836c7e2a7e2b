#pragma once

#include "core/career/EmailActionKind.h"
#include "core/localization/TextFormat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Core {

namespace Layouts {
template <class T> struct Layout;
}
namespace Localization {
class LocalizationManager;
}
struct MatchResult;
struct GameData;
struct GameInfo;
class LevelManager;

// Format arguments of an e-mail's text; none means the text is used as it stands.
using EmailTextArguments = std::optional<std::vector<Localization::FormatArg>>;

// Base of every e-mail of the inbox. An e-mail keeps only text keys and the numbers and names that fill them;
// the user's choice is applied once, when the e-mail is settled at the end of the next match.
class EmailData {
public:
    virtual ~EmailData() = default;

    EmailActionKind SelectedAction = EmailActionKind::None;
    bool IsViewed = false;

    // Whether the e-mail's effect has been applied after a match; saved with the other fields.
    bool IsProcessed() const { return isProcessed; }
    void SetProcessed(bool processed) { isProcessed = processed; }

    virtual std::string GetSender() const = 0;
    virtual EmailTextArguments GetSenderData(const Localization::LocalizationManager&) const { return std::nullopt; }
    virtual std::string GetTitleKey() const = 0;
    virtual EmailTextArguments GetTitleData(const Localization::LocalizationManager&) const { return std::nullopt; }
    virtual std::string GetContentKey() const = 0;
    virtual EmailTextArguments GetContentData(const Localization::LocalizationManager&) const { return std::nullopt; }
    // The answers the e-mail offers: none, or Reject | Accept.
    virtual EmailActionKind GetActions() const = 0;
    // Applies the e-mail's effect after a match; the result becomes the settled flag.
    virtual bool DoProcessAfterGame(GameData& data, const MatchResult& matchResult, const GameInfo& info,
                                    LevelManager* levelManager);

    std::string GetSenderText(const Localization::LocalizationManager& localization) const;
    std::string GetTitleText(const Localization::LocalizationManager& localization) const;
    std::string GetContentText(const Localization::LocalizationManager& localization) const;

    // Settles the e-mail unless it is settled already.
    void ProcessAfterGame(GameData& data, const MatchResult& matchResult, const GameInfo& info,
                          LevelManager* levelManager);

    // The answers the view may still show: none once a choice is made or the e-mail is settled, since a later
    // choice would never be applied.
    EmailActionKind GetOfferedActions() const;
    // Stores the user's choice if the view may still offer it; false otherwise.
    bool Answer(EmailActionKind action);

protected:
    // The display name of a team key, or the key itself when the tables lack it.
    static std::string GetTeamText(const Localization::LocalizationManager& localization,
                                   const std::optional<std::string>& team);
    // A person's name made safe for the rich text of the e-mail view (the referee's own name is typed).
    static std::string GetNameText(const std::optional<std::string>& name);

    // value + delta kept within the range of the saved field, for the sums that have no bound of their own.
    static int32_t SaturatingAdd(int32_t value, int64_t delta);
    // Takes a sum from the money, never more than there is and never a negative sum (a damaged or edited save).
    static void TakeMoney(int32_t& money, int32_t sum);

    EmailData() = default;
    EmailData(const EmailData&) = default;
    EmailData& operator=(const EmailData&) = default;

private:
    template <class T> friend struct Layouts::Layout; // the save file keeps the flag

    bool isProcessed = false;
};

} // namespace Core
