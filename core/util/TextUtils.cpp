/*
 * Builds display strings from UTF-8 text: colour markup, shortened texts, name forms and filled
 * templates. The name and template functions rest on ReplaceAll for literal substitution, and the
 * name forms also on ToLower. Only the nickname form draws a random number, so calling it advances
 * the game's generator.
 */
#include "core/util/TextUtils.h"

#include "core/util/CommonColors.h"
#include "core/util/Utils.h"
#include "engine/RichText.h"
#include "engine/Utf8.h"

namespace Core::Util {

std::string TextUtils::ToColor(const std::string& text, const std::string& color) {
    return "<color=" + color + ">" + text + "</color>";
}

std::string TextUtils::GetTextWithLimit(const std::string& text, int limit) {
    // A negative limit counts as 0. The dots come on top of the limit: "abcd" with 3 gives
    // "abc...", six code points.
    std::size_t count = limit < 0 ? 0 : std::size_t(limit);
    if (Engine::Utf8::CodePointCount(text) <= count) return text;
    return Engine::Utf8::Prefix(text, count) + "...";
}

std::string TextUtils::GetPrettyEmailName(const std::string& text) {
    return ToLower(ReplaceAll(text, " ", ""));
}

std::string TextUtils::WordingKey(const std::string& key, int wording) {
    return wording <= 1 ? key : key + "_" + std::to_string(wording);
}

std::string TextUtils::GetPrettyNickNameText(const std::string& text) {
    // One draw per call, so all the spaces of a name get the same separator.
    std::string separator = Utils::TakeRandom({std::string("_"), std::string("."), std::string()});
    return ToLower(ReplaceAll(text, " ", separator));
}

std::string TextUtils::GetNewsText(const std::string& text, const std::string& refereeName) {
    return ReplaceAll(text, "${referee}", ToColor(Engine::EscapeMarkup(refereeName), CommonColors::REFEREE));
}

std::string TextUtils::GetFoulText(const std::optional<FoulTextPerson>& defender,
                                   const std::optional<FoulTextPerson>& forward,
                                   const std::optional<std::string>& coachColoredTeamName, std::string text) {
    if (defender) {
        text = ReplaceAll(std::move(text), "$defender_team", defender->ColoredTeamName);
        text = ReplaceAll(std::move(text), "$defender", defender->Name);
    }
    if (forward) {
        text = ReplaceAll(std::move(text), "$forward_team", forward->ColoredTeamName);
        text = ReplaceAll(std::move(text), "$forward", forward->Name);
    }
    if (coachColoredTeamName) text = ReplaceAll(std::move(text), "$coach_team", *coachColoredTeamName);
    return text;
}

std::string TextUtils::ToLower(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = Engine::Utf8::SequenceLength(text, i);
        char32_t c = Engine::Utf8::Decode(text, i);
        // Each range has a fixed distance to its lower case; U+0400 to U+040F needs 0x50, so Ё
        // (U+0401) becomes ё (U+0451). U+00D7 is the multiplication sign, which sits among the
        // Latin-1 capitals.
        if (c >= U'A' && c <= U'Z')
            c += 0x20;
        else if (c >= 0x0410 && c <= 0x042F) // А..Я
            c += 0x20;
        else if (c >= 0x0400 && c <= 0x040F) // Ѐ..Џ, Ё among them
            c += 0x50;
        else if (c >= 0xC0 && c <= 0xDE && c != 0xD7) // Latin-1 capitals
            c += 0x20;
        else {
            result.append(text.substr(i, length));
            i += length;
            continue;
        }
        result += Engine::Utf8::Encode(c);
        i += length;
    }
    return result;
}

std::string TextUtils::ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern would match at every position without moving start, and the loop would
    // never end.
    if (from.empty()) return text;
    std::string result;
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        result.append(text, start, at - start);
        result.append(to);
        // The search resumes behind the match in the source, so inserted text is not scanned: "a"
        // to "aa" turns "aba" into "aabaa".
        start = at + from.size();
    }
    // A match moves start by at least one byte, so 0 here means nothing was found.
    if (start == 0) return text;
    result.append(text, start, std::string::npos);
    return result;
}

} // namespace Core::Util
