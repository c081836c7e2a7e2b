/*
 * Covers the helpers that shape text for display: cutting to a limit, making email and nickname
 * forms, filling foul templates and putting a typed name into a news line. Most tests compare
 * whole strings, so stray separators, lost placeholders and live markup all show up.
 */
#include "core/util/TextUtils.h"
#include "core/localization/LocalizationManager.h"
#include "engine/Random.h"
#include "engine/Utf8.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Core::Util::FoulTextPerson;
using Core::Util::TextUtils;

TEST(TextUtilsTest, LimitsCountCodePointsAndNeverSplitOne) {
    struct Case {
        const char* text;
        int limit;
        const char* expected;
    };
    // The dots come on top of the limit: "abcdefg" at 6 gives nine characters. "Привет" is 6
    // letters but 12 bytes, so it fits a limit of 6 uncut. At limit 0 an empty text stays empty,
    // while "ab" leaves just the dots.
    for (Case c : {Case{"abcdef", 6, "abcdef"},
                   {"abcdefg", 6, "abcdef..."},
                   {"", 0, ""},
                   {"ab", 0, "..."},
                   {"Привет", 6, "Привет"},
                   {"Привет, судья", 6, "Привет..."},
                   {"Судья", 3, "Суд..."}}) {
        std::string result = TextUtils::GetTextWithLimit(c.text, c.limit);
        EXPECT_EQ(result, c.expected) << c.text;
        EXPECT_TRUE(Engine::Utf8::IsValid(result));
    }
}

TEST(TextUtilsTest, EmailAndNicknameForms) {
    EXPECT_EQ(TextUtils::GetPrettyEmailName("John Smith"), "johnsmith");
    EXPECT_EQ(TextUtils::GetPrettyEmailName("Иван Петров"), "иванпетров");
    Engine::Random::Seed(11);
    std::set<std::string> forms;
    // The separator is drawn at random, so many rounds are needed to meet all three forms;
    // comparing the whole set also rules out a mixed one such as john_van.smith.
    for (int i = 0; i < 100; ++i)
        forms.insert(TextUtils::GetPrettyNickNameText("John Van Smith"));
    // One separator for all spaces of the text.
    EXPECT_EQ(forms, (std::set<std::string>{"john_van_smith", "john.van.smith", "johnvansmith"}));
}

TEST(TextUtilsTest, FoulTextFillsTheGivenPartiesOnly) {
    // $defender is also the start of $defender_team: filling the short name first would turn the
    // long one into "Kim_team".
    const std::string text = "$defender ($defender_team) fouls $forward ($forward_team); $coach_team protests";
    FoulTextPerson defender{"<color=#DC143C>Reds</color>", "Kim"};
    FoulTextPerson forward{"<color=#1E90FF>Blues</color>", "Lee"};
    struct Case {
        bool withDefender, withForward, withCoach;
        const char* expected;
    };
    for (Case c : {Case{true, true, true,
                        "Kim (<color=#DC143C>Reds</color>) fouls Lee (<color=#1E90FF>Blues</color>); "
                        "<color=#1E90FF>Blues</color> protests"},
                   {true, true, false,
                    "Kim (<color=#DC143C>Reds</color>) fouls Lee (<color=#1E90FF>Blues</color>); $coach_team protests"},
                   {false, false, false,
                    "$defender ($defender_team) fouls $forward ($forward_team); $coach_team "
                    "protests"},
                   {false, true, false,
                    "$defender ($defender_team) fouls Lee (<color=#1E90FF>Blues</color>); $coach_team protests"}}) {
        // The coach's team is passed on its own, here borrowed from the forward, hence "Blues
        // protests". A party given as nullopt keeps its placeholder as written.
        auto coach = c.withCoach ? std::optional<std::string>(forward.ColoredTeamName) : std::nullopt;
        EXPECT_EQ(TextUtils::GetFoulText(c.withDefender ? std::optional(defender) : std::nullopt,
                                         c.withForward ? std::optional(forward) : std::nullopt, coach, text),
                  c.expected);
    }
}

TEST(TextUtilsTest, NewsTextShowsATypedNameLiterally) {
    using Core::Localization::LanguageKind;
    auto tables = std::make_shared<Core::Localization::TextTables>();
    tables->AddFile("News.xml", R"(<data><entry key="NEWS"><en>Referee ${referee} did well.</en></entry></data>)");
    Core::Localization::LocalizationManager localization(tables, LanguageKind::English);
    // The typed name carries tags of its own, one closing and one opening a colour.
    std::string text = TextUtils::GetNewsText(localization.GetText("NEWS"), "</color><color=#00FF00>X");
    // Live tags would vanish when the markup is stripped, so finding them in the result shows they
    // were plain text.
    EXPECT_EQ(Engine::StripMarkup(text), "Referee </color><color=#00FF00>X did well.");
    EXPECT_EQ(text.find("<color=#00FF00>"), std::string::npos);
}

} // namespace
