/*
 * Checks that texts with several wordings are complete in the English and Russian tables, and that
 * the newspaper prints those wordings. ExpectAllWordings does the table check for one key,
 * comparing arguments through Placeholders, and two tests feed it keys from the interview topics
 * and from a list of stories. The last test lets the newspaper report many matches from a fixed
 * seed and examines the keys it stored.
 */
#include "core/career/GameData.h"
#include "core/localization/TextTables.h"
#include "core/ui/InterviewSceneController.h"
#include "core/util/TextUtils.h"
#include "engine/Random.h"

#include "CareerLifeFixture.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace {

using namespace Core;
using Localization::LanguageKind;
using Util::TextUtils;

// The result is a set, so order and repeats do not matter: "{0} beat {1}" and "{1} lost to {0}"
// give the same two entries. Whatever follows the number inside the braces stays in the match, so
// {0} and {0:N1} count as different arguments.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{\d+[^}]*\}|\$\{referee\})");
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
        found.insert(it->str());
    return found;
}

// Every wording of a text exists in both languages, differs from the others and takes the same arguments.
void ExpectAllWordings(const std::string& key) {
    const auto tables = Localization::TextTables::Shipped();
    for (LanguageKind language : {LanguageKind::English, LanguageKind::Russian}) {
        const std::string* first = tables->Find(language, key);
        // A failed ASSERT returns from this helper only. The remaining languages of this key are
        // skipped, while the calling test goes on with its next key.
        ASSERT_TRUE(first) << key;
        std::set<std::string> texts;
        for (int wording = 1; wording <= TextUtils::Wordings; ++wording) {
            const std::string* text = tables->Find(language, TextUtils::WordingKey(key, wording));
            ASSERT_TRUE(text) << TextUtils::WordingKey(key, wording);
            EXPECT_EQ(Placeholders(*text), Placeholders(*first)) << TextUtils::WordingKey(key, wording);
            texts.insert(*text);
        }
        // Equal texts collapse in the set, so two identical wordings leave it one short of the
        // count.
        EXPECT_EQ(texts.size(), size_t(TextUtils::Wordings)) << key << ": the wordings differ";
    }
}

TEST(WordingsTest, EveryInterviewTopicHasThreeWordingsOfItsQuestionAndAnswers) {
    GameData data;
    // The kinds are walked by number from 0 through DeclinedClearGoal, so a kind added after that
    // one is checked only once this bound is moved.
    for (int kind = 0; kind <= int(InterviewKind::DeclinedClearGoal); ++kind) {
        const auto topic = InterviewSceneController::MakeTopic(InterviewKind(kind), data);
        for (const std::string& key : {topic.TextKey, topic.LeftKey, topic.RightKey})
            ExpectAllWordings(key);
    }
}

TEST(WordingsTest, EveryStoryHasThreeWordings) {
    for (const char* key : {"NEWS_DEBUT_TITLE",
                            "NEWS_DEBUT_CONTENT",
                            "NEWS_PERFECT_JUDGE_TITLE",
                            "NEWS_PERFECT_JUDGE_CONTENT",
                            "NEWS_TOO_MANY_IGNORED_FOULS_TITLE",
                            "NEWS_TOO_MANY_IGNORED_FOULS_CONTENT",
                            "NEWS_BIG_WIN_TITLE",
                            "NEWS_BIG_WIN_CONTENT",
                            "INCORRECT_DISQUALIFYING_FOUL_TITLE",
                            "INCORRECT_DISQUALIFYING_FOUL_CONTENT",
                            "TOURNAMENT_CUP_LOOSE_TEAM_TITLE",
                            "TOURNAMENT_CUP_LOOSE_TEAM_GOOD_REFEREE_RATE_DESCRIPTION",
                            "TOURNAMENT_CUP_LOOSE_TEAM_BAD_REFEREE_RATE_DESCRIPTION",
                            "INJURY_TITLE",
                            "IGNORED_INJURY_DESCRIPTION",
                            "PROCESSED_INJURY_DESCRIPTION",
                            "SUPERSTAR_SCANDAL_TITLE",
                            "SUPERSTAR_SCANDAL_DESCRIPTION",
                            "FIGHT_NEWS_TITLE",
                            "FIGHT_NEWS_DESCRIPTION"})
        ExpectAllWordings(key);
}

class PrintedWordingsTest : public CareerLifeFixture {};

// A printed story takes one wording for its headline and its article alike, and over many matches each wording
// is printed.
TEST_F(PrintedWordingsTest, AStoryIsPrintedInOneOfItsWordings) {
    UseCareer(2);
    MatchResult result;
    result.RefereeRate = 5;
    result.HomeTeamGoals = 22;
    result.AwayTeamGoals = 20;
    result.Decisions.push_back(MatchDecision{});
    ASSERT_FALSE(newspaper->GetCandidates(result).empty());
    // The fixed seed makes the draws repeat from run to run, and 60 matches give each of the three
    // wordings ample chance to appear.
    Engine::Random::Seed(4);
    std::set<std::string> printed;
    for (int match = 0; match < 60; ++match) {
        newspaper->GenerateNewsAfterGame(result);
        const NewspaperData& article = *Data().News->back();
        const std::string title = article.TitleKey.value_or("");
        const std::string content = article.ContentKey.value_or("");
        // Cutting off the base key leaves the wording's suffix: "NEWS_PERFECT_JUDGE_TITLE_2"
        // leaves "_2", so the content key must end in "_2" as well. A title shorter than the base
        // key makes substr throw, which also fails the test.
        const std::string wording = title.substr(std::string("NEWS_PERFECT_JUDGE_TITLE").size());
        EXPECT_EQ(content, "NEWS_PERFECT_JUDGE_CONTENT" + wording) << title;
        printed.insert(title);
    }
    EXPECT_EQ(printed, (std::set<std::string>{"NEWS_PERFECT_JUDGE_TITLE", "NEWS_PERFECT_JUDGE_TITLE_2",
                                              "NEWS_PERFECT_JUDGE_TITLE_3"}));
}

} // namespace
