#include "core/util/TextUtils.h"
#include "core/career/GameData.h"
#include "core/localization/LocalizationManager.h"
#include "core/util/UIUtil.h"
#include "engine/Random.h"
#include "engine/Utf8.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

using Core::Util::FoulTextPerson;
using Core::Util::TextUtils;

TEST(TextUtilsTest, LimitsCountCodePointsAndNeverSplitOne) {
    struct Case {
        const char* text;
        int limit;
        const char* expected;
    };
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
    for (int i = 0; i < 100; ++i)
        forms.insert(TextUtils::GetPrettyNickNameText("John Van Smith"));
    // One separator for all spaces of the text.
    EXPECT_EQ(forms, (std::set<std::string>{"john_van_smith", "john.van.smith", "johnvansmith"}));
}

TEST(TextUtilsTest, FoulTextFillsTheGivenPartiesOnly) {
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
        auto coach = c.withCoach ? std::optional<std::string>(forward.ColoredTeamName) : std::nullopt;
        EXPECT_EQ(TextUtils::GetFoulText(c.withDefender ? std::optional(defender) : std::nullopt,
                                         c.withForward ? std::optional(forward) : std::nullopt, coach, text),
                  c.expected);
    }
}

TEST(TextUtilsTest, TeamColorsAndTheirRange) {
    using Core::TeamColor;
    EXPECT_EQ(TextUtils::GetTeamColor(TeamColor::Black), "#000000");
    EXPECT_EQ(TextUtils::GetTeamColor(TeamColor::White), "white");
    EXPECT_EQ(TextUtils::GetTeamColor(TeamColor::Green), "#32CD32");
    EXPECT_EQ(TextUtils::GetTeamColor(TeamColor::Yellow), "#FFD700");
    EXPECT_EQ(TextUtils::GetTeamColor(TeamColor::Red), "#DC143C");
    EXPECT_EQ(TextUtils::GetTeamColor(TeamColor::Blue), "#1E90FF");
    try {
        TextUtils::GetTeamColor(static_cast<TeamColor>(6));
        ADD_FAILURE() << "no error for an unknown colour";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("color"), std::string::npos);
    }
}

TEST(TextUtilsTest, NewsTextShowsATypedNameLiterally) {
    using Core::Localization::LanguageKind;
    auto tables = std::make_shared<Core::Localization::TextTables>();
    tables->AddFile("News.xml", R"(<data><entry key="NEWS"><en>Referee ${referee} did well.</en></entry></data>)");
    Core::Localization::LocalizationManager localization(tables, LanguageKind::English);
    Core::GameData data;
    data.Player->Name = "</color><color=#00FF00>X";
    std::string text = TextUtils::GetNewsText("NEWS", localization, data);
    EXPECT_EQ(Engine::StripMarkup(text), "Referee </color><color=#00FF00>X did well.");
    EXPECT_EQ(text.find("<color=#00FF00>"), std::string::npos);
}

TEST(TextUtilsTest, RateTextRoundsHalfAwayButColoursByTheRawValue) {
    auto localization = Core::Localization::LocalizationManager::Standalone();
    const std::string title = localization->GetText("RATE_TITLE");
    struct Case {
        float rate;
        const char* number;
        const char* color;
    };
    for (Case c : {Case{2.95f, "3.0", "red"},
                   {4.25f, "4.3", "green"},
                   {3.95f, "4.0", "yellow"},
                   {0, "0.0", "red"},
                   {5, "5.0", "green"},
                   {3, "3.0", "yellow"}}) {
        std::string expected = Core::Util::TextUtils::ReplaceAll(title, "{0}", TextUtils::ToColor(c.number, c.color));
        EXPECT_EQ(Core::Simulation::UIUtil::GetRateText(c.rate, *localization), expected) << c.rate;
    }
}

} // namespace
