#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Core::Util {

// One side of a foul text: the team name already in its colour (Team.GetColoredTeamName) and the person's
// displayed name.
struct FoulTextPerson {
    std::string ColoredTeamName;
    std::string Name;
};

// Small text operations shared by the screens. Lengths count code points, so Cyrillic is never cut in half.
class TextUtils {
public:
    // "<color={color}>{text}</color>".
    static std::string ToColor(const std::string& text, const std::string& color);
    // Texts told in several wordings: the key itself is the first, "KEY_2" and "KEY_3" the others.
    static constexpr int Wordings = 3;
    static std::string WordingKey(const std::string& key, int wording);
    // The first `limit` code points followed by "..." when the text is longer; otherwise the text unchanged.
    static std::string GetTextWithLimit(const std::string& text, int limit);
    // Spaces removed, lower case: the sender part of an e-mail address.
    static std::string GetPrettyEmailName(const std::string& text);
    // Spaces replaced by one separator drawn among "_", "." and "", lower case: a social-network nickname.
    static std::string GetPrettyNickNameText(const std::string& text);
    // The text with "${referee}" replaced by the referee's name in orange; the name is typed by the player, so it
    // is escaped before it enters the markup.
    static std::string GetNewsText(const std::string& text, const std::string& refereeName);
    // Fills "$defender_team", "$defender", "$forward_team", "$forward" and "$coach_team" for the parties given;
    // the team forms go first because each bare placeholder is their prefix. An absent party's placeholders
    // stay in the text.
    static std::string GetFoulText(const std::optional<FoulTextPerson>& defender,
                                   const std::optional<FoulTextPerson>& forward,
                                   const std::optional<std::string>& coachColoredTeamName, std::string text);
    // Lower case for Latin and Cyrillic letters; other characters stay.
    static std::string ToLower(std::string_view text);
    static std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
};

} // namespace Core::Util
