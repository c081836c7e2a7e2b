/*
 * Renders the Russian texts with a woman's and a man's career and checks that nothing but the name
 * depends on the referee's sex, then checks how sums are grouped. The wording test collects its
 * cases as a key plus a render function, so news, plain texts and e-mails go through one loop.
 * Words splits a text, MasculineWord searches the words for telling forms, and a separate test
 * proves that this search finds them. The number style is shared by the whole process, so the
 * fixture puts it back to English after each test.
 */
#include "core/career/BribeEmailData.h"
#include "core/career/CharityEmailData.h"
#include "core/career/CharitySuccessEmailData.h"
#include "core/career/GameData.h"
#include "core/career/RefereeConflictAnswerEmailData.h"
#include "core/career/RefereeConflictEmailData.h"
#include "core/localization/LocalizationManager.h"
#include "core/ui/InterviewSceneController.h"
#include "core/util/TextUtils.h"
#include "core/util/Utils.h"
#include "engine/RichText.h"
#include "engine/Utf8.h"

#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace {

using namespace Core;
using Localization::LanguageKind;
using Localization::LocalizationManager;

// Two bytes in UTF-8, hence a string and not a char.
const std::string NoBreakSpace = "\u00A0";

struct Referee {
    int32_t picture;
    std::string name;
};

// Half of the pictures are women: one of each, both with a Russian name.
const Referee Woman{2, "Анна Смирнова"};
const Referee Man{1, "Иван Смирнов"};

std::shared_ptr<GameData> Career(const Referee& referee) {
    auto data = std::make_shared<GameData>();
    data->Player->Name = referee.name;
    data->Player->TypeIndex = referee.picture;
    return data;
}

// The words of a text in lower case, split at everything that is not a letter.
std::vector<std::u32string> Words(const std::string& text) {
    // The last element is the word being collected. A separator opens a new one only when the last
    // is not empty, so a comma followed by a space ends one word and adds no empty one.
    std::vector<std::u32string> words(1);
    for (size_t i = 0; i < text.size(); i += Engine::Utf8::SequenceLength(text, i)) {
        char32_t c = Engine::Utf8::Decode(text, i);
        // The capitals from А to Я are one contiguous range at a fixed distance from the small
        // letters; Ё lies outside it and needs its own line.
        if (c >= U'А' && c <= U'Я') c += U'а' - U'А';
        if (c == U'Ё') c = U'ё';
        // Latin letters count as part of a word but keep their case; both word lists below are
        // Cyrillic.
        const bool letter =
            (c >= U'а' && c <= U'я') || c == U'ё' || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
        if (letter)
            words.back() += c;
        else if (!words.back().empty())
            words.emplace_back();
    }
    // A text that ends in punctuation, or an empty one, leaves an unfinished empty word behind.
    if (words.back().empty()) words.pop_back();
    return words;
}

// Words that only a man can say of himself or be called: past tenses in -л and -лся, short adjectives and the
// masculine forms the texts used before. Nouns in -л are the exceptions.
std::string MasculineWord(const std::string& text) {
    // Compared as whole words in lower case, so each form that ends in -л needs its own entry. A
    // new text with another such noun fails the check until the noun is added here.
    static const std::set<std::u32string> nouns = {U"фол",    U"финал",  U"гол",       U"зал",   U"пол",
                                                   U"сигнал", U"футбол", U"баскетбол", U"канал", U"профессионал",
                                                   U"балл",   U"правил", U"школ"};
    static const std::set<std::u32string> marked = {U"готов",  U"рад",      U"уверен",  U"должен",  U"уважаемый",
                                                    U"лучший", U"известен", U"опытный", U"заслужил"};
    // The word must be longer than the ending, so a lone "л" is not taken for a past tense.
    auto endsWith = [](const std::u32string& word, const std::u32string& end) {
        return word.size() > end.size() && word.compare(word.size() - end.size(), end.size(), end) == 0;
    };
    for (const auto& word : Words(text)) {
        const bool pastTense = endsWith(word, U"л") || endsWith(word, U"лся");
        // The nouns excuse only the -л and -лся endings. The marked words are matched exactly, so
        // the feminine "готова" passes where "готов" is reported. Only the first hit is returned,
        // in lower case.
        if ((pastTense && !nouns.count(word)) || marked.count(word)) {
            std::string utf8;
            for (char32_t c : word)
                utf8 += Engine::Utf8::Encode(c);
            return utf8;
        }
    }
    return "";
}

// The search resumes behind the inserted text, so a replacement that contains the searched string
// cannot loop for ever.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class RussianWordingTest : public ::testing::Test {
protected:
    void TearDown() override { LocalizationManager::UseNumberStyle(LanguageKind::English); }
    std::unique_ptr<LocalizationManager> russian = LocalizationManager::Standalone(LanguageKind::Russian);
};

// Every text that speaks of the referee, or that the referee says, rendered for a woman and for a man: the two
// differ only in the name, the name stands as typed (no case ending is needed where it appears), and no word
// takes a masculine form.
TEST_F(RussianWordingTest, EveryTextAboutTheRefereeFitsAWomanAndAMan) {
    struct Case {
        std::string key;
        // True when the rendered text must contain the name; false for texts rendered without it.
        bool namesTheReferee;
        std::function<std::string(const LocalizationManager&, const GameData&)> render;
    };
    // The key is captured by value because the render function runs long after this call has
    // returned. Markup is stripped before the text is compared and split into words.
    auto news = [](const std::string& key) {
        return Case{key, true, [key](const LocalizationManager& texts, const GameData& data) {
                        return Engine::StripMarkup(Util::TextUtils::GetNewsText(
                            texts.GetText(key), data.Player ? data.Player->Name.value_or("") : ""));
                    }};
    };
    // These ignore the career, so both renderings are equal by construction and the search for
    // masculine forms is the check that counts.
    auto plain = [](const std::string& key) {
        return Case{key, false,
                    [key](const LocalizationManager& texts, const GameData&) { return texts.GetText(key); }};
    };
    std::vector<Case> cases;
    // Each key is tried with every wording number, and numbers without a text are passed over. A
    // key with no wording at all would therefore add no case and raise no failure.
    for (const char* key : {"NEWS_DEBUT_CONTENT", "NEWS_PERFECT_JUDGE_CONTENT", "NEWS_TOO_MANY_IGNORED_FOULS_CONTENT",
                            "NEWS_BIG_WIN_CONTENT", "INCORRECT_DISQUALIFYING_FOUL_CONTENT",
                            "TOURNAMENT_CUP_LOOSE_TEAM_GOOD_REFEREE_RATE_DESCRIPTION",
                            "TOURNAMENT_CUP_LOOSE_TEAM_BAD_REFEREE_RATE_DESCRIPTION", "IGNORED_INJURY_DESCRIPTION",
                            "PROCESSED_INJURY_DESCRIPTION", "SUPERSTAR_SCANDAL_DESCRIPTION", "FIGHT_NEWS_DESCRIPTION",
                            "NEWS_NO_FOULS_CONTENT"})
        for (int wording = 1; wording <= Util::TextUtils::Wordings; ++wording)
            if (russian->HasText(Util::TextUtils::WordingKey(key, wording)))
                cases.push_back(news(Util::TextUtils::WordingKey(key, wording)));
    for (const char* key : {"READY_FOR_GAME_COMMENT",
                            "BLOG_COMMENT",
                            "APPARTMENTS_COMMENT",
                            "PARADISE_COMMENT",
                            "TOLVAMI_GAME_COMMENT",
                            "BEST_AWARD_COMMENT",
                            "DESERVE_IT_COMMENT",
                            "GIVE_ME_MONEY_COMMENT",
                            "NICE_REF_COMMENT",
                            "GAME_END_DIALOG_TITLE",
                            "ACHIEVEMENT_BEST_IN_THE_WORLD_TITLE",
                            "NONAME_STATUS_TITLE",
                            "EXPERIENCED_STATUS_TITLE",
                            "PERFECT_GAME_ACTION_2",
                            "MATCH_FIXING_GAME_ACTION_1",
                            "IGNORED_INJURY_ACTION1",
                            "ACCEPT_WRONG_GOAL_ACTION_2",
                            "DECLINE_CLEAR_GOAL_ACTION_1",
                            "REFEREE_CONFLICT_TEXT",
                            "RE_REFEREE_CONFLICT_CONTENT"})
        cases.push_back(plain(key));
    // What the referee says in every interview, in every wording.
    for (int kind = 0; kind <= int(InterviewKind::DeclinedClearGoal); ++kind) {
        const auto topic = InterviewSceneController::MakeTopic(InterviewKind(kind), GameData{});
        for (int wording = 1; wording <= Util::TextUtils::Wordings; ++wording)
            for (const std::string& key : {topic.LeftKey, topic.RightKey})
                cases.push_back(plain(Util::TextUtils::WordingKey(key, wording)));
    }
    cases.push_back({"BRIBE_EMAIL_CONTENT", true, [](const LocalizationManager& texts, const GameData& data) {
                         BribeEmailData email;
                         email.PlayerName = data.Player->Name;
                         email.Team = "BOSTON_TEAM";
                         email.Money = 50'000;
                         return email.GetContentText(texts);
                     }});
    cases.push_back({"REFEREE_CONFLICT_CONTENT", true, [](const LocalizationManager& texts, const GameData& data) {
                         RefereeConflictEmailData email;
                         // The other referee in this mail. His name is the same in both
                         // renderings, so only PlayerName can make them differ.
                         email.RefereeName = "Олег Петров";
                         email.PlayerName = data.Player->Name;
                         email.Delta = 100;
                         email.MinimumRate = 4.5f;
                         return email.GetContentText(texts);
                     }});
    cases.push_back({"CHARITY_EMAIL_CONTENT", false, [](const LocalizationManager& texts, const GameData&) {
                         CharityEmailData email;
                         email.Money = 5'000;
                         return email.GetContentText(texts);
                     }});

    const auto woman = Career(Woman), man = Career(Man);
    for (const Case& c : cases) {
        const std::string forHer = c.render(*russian, *woman);
        const std::string forHim = c.render(*russian, *man);
        // Once her name is swapped for his, the texts must be identical; anything else that varied
        // with the career, such as a verb or an adjective, would remain as a difference.
        EXPECT_EQ(Replace(forHer, Woman.name, Man.name), forHim) << c.key;
        // Without this, a text that lost the name would pass the comparison above, since both
        // renderings would be equal.
        if (c.namesTheReferee) {
            EXPECT_NE(forHer.find(Woman.name), std::string::npos) << c.key << ": " << forHer;
        }
        // Checking her text is enough: his has just been compared with it and differs in the name
        // alone.
        EXPECT_EQ(MasculineWord(forHer), "") << c.key << ": " << forHer;
    }
}

// The check itself: it finds the masculine forms the texts had.
TEST_F(RussianWordingTest, TheCheckFindsMasculineForms) {
    EXPECT_EQ(MasculineWord("Иван Смирнов не остановил игру."), "остановил");
    EXPECT_EQ(MasculineWord("Да, и я отказался."), "отказался");
    EXPECT_EQ(MasculineWord("Раздевалка. Готов."), "готов");
    // "фол" and "гол" are excused as nouns, and "финале" does not end in -л, so the greeting is
    // what gets reported.
    EXPECT_EQ(MasculineWord("Уважаемый судья, фол в финале и гол."), "уважаемый");
    // The search goes by form and not by subject: "был" is reported although it speaks of a foul,
    // so the texts have to avoid such verbs altogether.
    EXPECT_EQ(MasculineWord("Это был фол."), "был");
}

TEST_F(RussianWordingTest, RussianSumsAreGroupedWithANoBreakSpace) {
    LocalizationManager::UseNumberStyle(LanguageKind::Russian);
    EXPECT_EQ(Util::Utils::ToPrettyNumber(23'457), "23" + NoBreakSpace + "457");
    EXPECT_EQ(Util::Utils::ToPrettyNumber(-1'234'567), "-1" + NoBreakSpace + "234" + NoBreakSpace + "567");
    CharityEmailData charity;
    charity.Money = 50'000;
    EXPECT_NE(charity.GetContentText(*russian).find("$50" + NoBreakSpace + "000"), std::string::npos)
        << charity.GetContentText(*russian);
    CharitySuccessEmailData thanks;
    thanks.Subscribers = 12'345;
    EXPECT_NE(thanks.GetContentText(*russian).find("12" + NoBreakSpace + "345"), std::string::npos);

    // Switching back restores the comma, and the texts keep one style: no thousands comma in Russian (a decimal
    // comma, as in "4,95", is right there).
    auto english = LocalizationManager::Standalone();
    LocalizationManager::UseNumberStyle(LanguageKind::English);
    EXPECT_EQ(Util::Utils::ToPrettyNumber(23'457), "23,457");
    EXPECT_NE(charity.GetContentText(*english).find("$50,000"), std::string::npos);
    // A digit, a comma and exactly three digits: "23,457" matches, while "4,95" has too few digits
    // after the comma.
    const std::regex thousands(R"(\d,\d{3}(\D|$))");
    for (const auto& [key, text] : *russian->Tables().GetTable(LanguageKind::Russian))
        EXPECT_FALSE(std::regex_search(text, thousands)) << key << ": " << text;
}

} // namespace
