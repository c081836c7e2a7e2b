/*
 * Checks which newspaper articles a match deserves, how one of them is printed, and how a
 * knock-out or a promotion is carried from the match to the moment the articles are written. The
 * order of calls matters: RememberMatchResult sees the career as it was for the match, then the
 * level or the season may change, and only then are the candidates asked for with the same result.
 * GetCandidates returns the deserved articles in rule order, and GenerateNewsAfterGame adds one of
 * them to the career's news.
 */
#include "CareerLifeFixture.h"

#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace Core;
using CareerLife::Decision;
using CareerLife::Result;

// Joins both keys of an article, because some articles share a title: the two knock-out ones
// differ only in their content. A missing key becomes an empty string.
std::vector<std::string> Keys(const std::vector<std::shared_ptr<NewspaperData>>& articles) {
    std::vector<std::string> keys;
    for (const auto& article : articles)
        keys.push_back(article->TitleKey.value_or("") + " / " + article->ContentKey.value_or(""));
    return keys;
}

// The expected articles, written in the form Keys() returns.
const std::string Perfect = "NEWS_PERFECT_JUDGE_TITLE / NEWS_PERFECT_JUDGE_CONTENT";
const std::string Ignored = "NEWS_TOO_MANY_IGNORED_FOULS_TITLE / NEWS_TOO_MANY_IGNORED_FOULS_CONTENT";
const std::string BigWin = "NEWS_BIG_WIN_TITLE / NEWS_BIG_WIN_CONTENT";
const std::string Disqualified = "INCORRECT_DISQUALIFYING_FOUL_TITLE / INCORRECT_DISQUALIFYING_FOUL_CONTENT";
const std::string KnockedOutGood =
    "TOURNAMENT_CUP_LOOSE_TEAM_TITLE / TOURNAMENT_CUP_LOOSE_TEAM_GOOD_REFEREE_RATE_DESCRIPTION";
const std::string KnockedOutBad =
    "TOURNAMENT_CUP_LOOSE_TEAM_TITLE / TOURNAMENT_CUP_LOOSE_TEAM_BAD_REFEREE_RATE_DESCRIPTION";
const std::string IgnoredInjury = "INJURY_TITLE / IGNORED_INJURY_DESCRIPTION";
const std::string ProcessedInjury = "INJURY_TITLE / PROCESSED_INJURY_DESCRIPTION";
const std::string Scandal = "SUPERSTAR_SCANDAL_TITLE / SUPERSTAR_SCANDAL_DESCRIPTION";
const std::string Fight = "FIGHT_NEWS_TITLE / FIGHT_NEWS_DESCRIPTION";
const std::string Debut = "NEWS_DEBUT_TITLE / NEWS_DEBUT_CONTENT";

// A wrong decision with both foul flags set. Being wrong, it also keeps the perfect-judge article
// out of the list.
MatchDecision Disqualification() {
    auto decision = Decision(SituationKind::PersonalDefensive, false);
    decision.AnyPersonalFoul = true;
    decision.AnyDisqualifyingFoul = true;
    return decision;
}

class NewspaperTest : public CareerLifeFixture {
protected:
    // A level-2 career in the quarter-finals: BOSTON_TEAM at home against CHICAGO_TEAM at the given wins.
    GameInfo Playoffs(int homeWins, int awayWins) {
        UseCareer(2, 50);
        // The fixture's own table is replaced by eight known teams. The series below pair the
        // first with the eighth and the second with the seventh.
        Data().Season->TeamPoints->clear();
        for (const char* team : {"BOSTON_TEAM", "MIAMI_TEAM", "DALLAS_TEAM", "UTAH_TEAM", "DENVER_TEAM", "ORLANDO_TEAM",
                                 "DETROIT_TEAM", "CHICAGO_TEAM"})
            Data().Season->TeamPoints->emplace_back(team, 0);
        // Puts the career past its regular season; on an earlier day the series are not looked at,
        // as a test below shows.
        Data().Season->MatchDay = Data().Season->TotalMatchDays();
        Data().Season->QuoterFinalSeries.emplace();
        for (const auto& [first, second, a, b] : {std::tuple{"BOSTON_TEAM", "CHICAGO_TEAM", homeWins, awayWins},
                                                  std::tuple{"MIAMI_TEAM", "DETROIT_TEAM", 0, 0}})
            Data().Season->QuoterFinalSeries->push_back(
                std::make_shared<PlayoffRoundSeries>(PlayoffRoundSeries{first, second, a, b}));
        GameInfo game;
        game.HomeTeam = "BOSTON_TEAM";
        game.AwayTeam = "CHICAGO_TEAM";
        game.Type = GameType::Division3;
        return game;
    }
};

// The rules as a table of matches at level 2, each with the articles it deserves in rule order.
TEST_F(NewspaperTest, TheRulesAsATableOfMatches) {
    using D = MatchDecision;
    // One match per row: home and away are the goals, and expected lists the articles in the order
    // of the rules.
    struct Case {
        const char* name;
        std::vector<D> decisions;
        float rate;
        int home, away;
        bool superStars;
        std::vector<std::string> expected;
    };
    // Earns no article itself but rules out the perfect-judge one, so a row that contains it shows
    // its own rule alone.
    const auto wrong = Decision(SituationKind::PersonalDefensive, false);
    // The limits are tested from both sides: 23 to 20 is no big win but 20 to 24 is, and a star
    // makes a scandal at 3.99 but not at 4.0. A match without decisions earns nothing, even at 120
    // to 60. The ignored-fouls article needs every decision to be ignored, so an ignored fight
    // beside a wrong call does not bring it.
    const Case cases[] = {
        {"no decisions", {}, 5, 120, 60, true, {}},
        {"all correct", {Decision(SituationKind::PersonalDefensive)}, 5, 24, 22, false, {Perfect}},
        {"all correct and all ignored",
         {Decision(SituationKind::Travelling, true, true)},
         5,
         24,
         22,
         false,
         {Perfect, Ignored}},
        {"a wrong call alone", {wrong}, 4.5f, 24, 22, false, {}},
        {"a margin of 3", {wrong}, 4.5f, 23, 20, false, {}},
        {"a margin of 4", {wrong}, 4.5f, 20, 24, false, {BigWin}},
        {"a disqualification", {Disqualification()}, 4.5f, 24, 22, false, {Disqualified}},
        {"an ignored injury",
         {wrong, Decision(SituationKind::Injury, true, true)},
         4.5f,
         24,
         22,
         false,
         {IgnoredInjury}},
        {"an injury called", {wrong, Decision(SituationKind::Injury)}, 4.5f, 24, 22, false, {ProcessedInjury}},
        {"a fight", {wrong, Decision(SituationKind::Fight, true, true)}, 4.5f, 24, 22, false, {Fight}},
        {"a star below 4", {wrong}, 3.99f, 24, 22, true, {Scandal}},
        {"a star at 4", {wrong}, 4.0f, 24, 22, true, {}},
        {"no star below 4", {wrong}, 1.0f, 24, 22, false, {}},
        {"everything at once",
         {Disqualification(), Decision(SituationKind::Injury, false, true), Decision(SituationKind::Fight)},
         2.0f,
         100,
         60,
         true,
         {BigWin, Disqualified, IgnoredInjury, Scandal, Fight}},
    };
    for (const auto& c : cases) {
        // A new career for each row. No result is remembered here, so neither a debut nor a
        // knock-out can join the list.
        UseCareer(2, 40);
        MatchResult status;
        status.Decisions = c.decisions;
        status.RefereeRate = c.rate;
        status.HomeTeamGoals = c.home;
        status.AwayTeamGoals = c.away;
        status.WithSuperStars = c.superStars;
        EXPECT_EQ(Keys(newspaper->GetCandidates(status)), c.expected) << c.name;
        const size_t before = Data().News->size();
        newspaper->GenerateNewsAfterGame(status);
        // However many articles are deserved, one is printed: the last row earns five and still
        // adds a single one.
        EXPECT_EQ(Data().News->size(), before + (c.expected.empty() ? 0 : 1)) << c.name;
    }
}

TEST_F(NewspaperTest, ALevelOneCareerNeverMakesTheNews) {
    UseCareer(1, 40);
    // The margin of 60 and the fight would both make the news at level 2, so the empty list comes
    // from the level.
    auto status = Result({Decision(SituationKind::PersonalDefensive), Decision(SituationKind::Fight)}, 5, 120, 60);
    status.WithSuperStars = true;
    newspaper->RememberMatchResult(status, GameInfo{});
    EXPECT_TRUE(newspaper->GetCandidates(status).empty());
}

// One of the candidates is printed, uniformly at random, unread.
TEST_F(NewspaperTest, OneCandidateIsPrintedAtRandom) {
    // One correct and ignored decision earns exactly two articles, the perfect judge and the
    // ignored fouls, so each should be printed about half of the time.
    const auto status = Result({Decision(SituationKind::Travelling, true, true)});
    int perfect = 0;
    const int matches = 2'000;
    Engine::Random::Seed(5);
    for (int i = 0; i < matches; ++i)
        newspaper->GenerateNewsAfterGame(status);
    ASSERT_EQ(Data().News->size(), 100u) << "the newest hundred are kept";
    Data().News->clear();
    for (int i = 0; i < matches; ++i) {
        newspaper->GenerateNewsAfterGame(status);
        // The newest article stands at the back of the list.
        const auto& article = *Data().News->back();
        EXPECT_FALSE(article.IsViewed);
        perfect += article.TitleKey->starts_with("NEWS_PERFECT_JUDGE_TITLE");
        if (Data().News->size() == 100) Data().News->clear();
    }
    // The count of a fair choice between two spreads by the square root of 2,000 / 4, about 22.4.
    // Three times that is about 67, so 933 to 1,067 passes.
    EXPECT_NEAR(perfect, matches / 2, 3 * std::sqrt(matches / 4.0));
}

// The knocked-out team is judged before the result is applied: only the match that gives the fourth win of its
// series (or decides a cup knock-out game) knocks a team out.
TEST_F(NewspaperTest, OnlyTheMatchThatDecidesASeriesKnocksATeamOut) {
    // The wins are those before the match; home and away are its score.
    struct Case {
        const char* name;
        int homeWins, awayWins, home, away;
        std::optional<std::string> expected;
    };
    // At 3 to 1 a home win makes the fourth and puts the away team out, while an away win only
    // makes it 3 to 2. At 2 to 1 a home win is just the third. The tie at 85 gives the away side
    // its fourth.
    const Case cases[] = {
        {"the home side's fourth win", 3, 1, 90, 80, "CHICAGO_TEAM"},
        {"the away side's fourth win", 2, 3, 80, 90, "BOSTON_TEAM"},
        {"a third win only", 2, 1, 90, 80, std::nullopt},
        {"the trailing side wins", 3, 1, 80, 90, std::nullopt},
        {"a tie counts for the away side", 0, 3, 85, 85, "BOSTON_TEAM"},
    };
    for (const auto& c : cases) {
        const GameInfo game = Playoffs(c.homeWins, c.awayWins);
        const auto status = Result({Decision(SituationKind::PersonalDefensive, false)}, 4.5f, c.home, c.away);
        EXPECT_EQ(NewspaperDataController::FindKnockedOutTeam(Data(), status, game), c.expected) << c.name;
    }

    // A regular-season game knocks nobody out, nor does a series that is not the stage being played.
    GameInfo game = Playoffs(3, 0);
    // The home side would still win its fourth here, so only the day keeps the series from
    // counting.
    Data().Season->MatchDay = 5;
    EXPECT_EQ(NewspaperDataController::FindKnockedOutTeam(Data(), Result({}, 5, 90, 80), game), std::nullopt);
    game = Playoffs(3, 0);
    // Once a semi-final list exists, even an empty one, the quarter-finals are no longer the
    // current stage and their series is passed over.
    Data().Season->SemiFinalSeries.emplace();
    EXPECT_EQ(NewspaperDataController::FindKnockedOutTeam(Data(), Result({}, 5, 90, 80), game), std::nullopt);
}

TEST_F(NewspaperTest, CupKnockOutGamesKnockTheirLoserOut) {
    UseCareer(5, 0);
    auto& cup = *Data().WorldCup;
    // The game under test is the second of the two semi-finals, so the search has to go past the
    // first pair.
    cup.SemiFinalRound.emplace();
    cup.SemiFinalRound->push_back(
        std::make_shared<WorldCupPlayoffRound>(WorldCupPlayoffRound{"USA_TEAM", "CHINA_TEAM"}));
    cup.SemiFinalRound->push_back(
        std::make_shared<WorldCupPlayoffRound>(WorldCupPlayoffRound{"SPAIN_TEAM", "GREECE_TEAM"}));
    GameInfo game;
    game.HomeTeam = "SPAIN_TEAM";
    game.AwayTeam = "GREECE_TEAM";
    game.Type = GameType::WorldCup;
    EXPECT_EQ(NewspaperDataController::FindKnockedOutTeam(Data(), Result({}, 5, 70, 90), game), "SPAIN_TEAM");
    EXPECT_EQ(NewspaperDataController::FindKnockedOutTeam(Data(), Result({}, 5, 90, 90), game), std::nullopt)
        << "a tie decides nothing";
    cup.FinalGame = std::make_shared<WorldCupPlayoffRound>(WorldCupPlayoffRound{"SPAIN_TEAM", "GREECE_TEAM"});
    EXPECT_EQ(NewspaperDataController::FindKnockedOutTeam(Data(), Result({}, 5, 95, 90), game), "GREECE_TEAM")
        << "the final";
    // The goals mark the final as decided. The semi-final of the same two teams has none set here,
    // so finding nobody also shows that the final goes before the semi-finals.
    cup.FinalGame->FirstTeamGoals = 90;
    cup.FinalGame->SecondTeamGoals = 80;
    EXPECT_EQ(NewspaperDataController::FindKnockedOutTeam(Data(), Result({}, 5, 95, 90), game), std::nullopt)
        << "a decided final is not played again";
    // Both rounds have to go: with the final alone removed, the semi-final would be the current
    // stage again.
    cup.FinalGame.reset();
    cup.SemiFinalRound.reset();
    EXPECT_EQ(NewspaperDataController::FindKnockedOutTeam(Data(), Result({}, 5, 95, 90), game), std::nullopt)
        << "group stage";
}

// The loser of the season's final is named even though the career step starts a new season before the articles
// are written, and the article's text follows the rating: above 3.7 compared in double precision, which a
// stored 3.7f just passes.
TEST_F(NewspaperTest, TheKnockOutIsRememberedAcrossTheCareerStep) {
    // The float nearest to 3.7 is about 3.70000005, just above the double 3.7, so the first rating
    // gives the good text and 3.69f the bad one.
    for (float rate : {3.7f, 3.69f}) {
        const GameInfo game = Playoffs(3, 2);
        // The wrong decision and the margin of 2 keep the other articles away, leaving the
        // knock-out as the only candidate.
        const auto status = Result({Decision(SituationKind::PersonalDefensive, false)}, rate, 24, 22);
        newspaper->RememberMatchResult(status, game);
        // Must follow RememberMatchResult: the loser's name has to come from what was remembered,
        // not from the new season.
        Data().Season->StartNewSeason(Data(), nullptr);
        EXPECT_EQ(newspaper->GetKnockedOutTeam(status), "CHICAGO_TEAM");
        EXPECT_EQ(Keys(newspaper->GetCandidates(status)),
                  std::vector<std::string>{rate == 3.7f ? KnockedOutGood : KnockedOutBad})
            << rate;
        // Equal to status in decisions, rating and score, yet not recognised: later calls must be
        // given the result that was remembered.
        const auto another = Result({Decision(SituationKind::PersonalDefensive, false)}, rate, 24, 22);
        EXPECT_EQ(newspaper->GetKnockedOutTeam(another), std::nullopt) << "remembered for its own match only";
    }
}

// The debut article comes with the promotion to the second level, not with every match that nets no points
// there, and again after a relegation to the first level and a new promotion.
TEST_F(NewspaperTest, TheDebutComesWithEachPromotionToTheSecondLevel) {
    const auto status = Result({Decision(SituationKind::PersonalDefensive)});
    // levelBefore is the level when the result is remembered, levelAfter the one when the articles
    // are asked for.
    struct Step {
        const char* name;
        int levelBefore, levelAfter;
        bool debut;
    };
    const Step steps[] = {
        {"promoted from the first level", 1, 2, true},     {"a match at the second level that nets 0", 2, 2, false},
        {"relegated from the third level", 3, 2, false},   {"still at the first level", 1, 1, false},
        {"promoted again after a relegation", 1, 2, true},
    };
    for (const auto& s : steps) {
        UseCareer(s.levelBefore, 50);
        newspaper->RememberMatchResult(status, GameInfo{});
        Data().Player->Level = s.levelAfter;
        // The points are 0 in every step, so they cannot tell a debut from an ordinary match; the
        // two levels must.
        Data().Player->Points = 0;
        EXPECT_EQ(newspaper->IsDebut(status), s.debut) << s.name;
        const auto candidates = Keys(newspaper->GetCandidates(status));
        // After a promotion the debut alone; otherwise the ordinary rules (nothing at all at the first level).
        const std::vector<std::string> expected = s.debut             ? std::vector<std::string>{Debut}
                                                  : s.levelAfter == 2 ? std::vector<std::string>{Perfect}
                                                                      : std::vector<std::string>{};
        EXPECT_EQ(candidates, expected) << s.name;
    }
    // Without a remembered result for this match there is no debut.
    UseCareer(2, 0);
    EXPECT_FALSE(newspaper->IsDebut(Result({})));
}

} // namespace
