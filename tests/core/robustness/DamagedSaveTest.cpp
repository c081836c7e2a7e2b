/*
 * Checks that a damaged save neither breaks the game nor loses the career. One test cuts the text
 * of a save at many places and expects the start to fall back on the previous save, or on a new
 * career when both are cut. The other writes well-formed saves with impossible values and expects
 * them to load within bounds. Both put files into the data directory, start the game on them and
 * look at the career, the files and the logs; the second also plays a match.
 */
#include "RobustnessFixture.h"

#include "core/career/BribeEmailData.h"
#include "core/career/CharityEmailData.h"
#include "core/career/HackerEmailData.h"
#include "core/career/MarketingOfferEmailData.h"
#include "core/career/SpamEmailData.h"

#include <climits>
#include <functional>
#include <limits>

namespace {

using namespace Core;

class DamagedSaveTest : public RobustnessFixture {};

// A save cut anywhere (a write torn by a crash of another writer, a copy cut short) is refused as a whole, kept
// aside, and the previous save is the career again; with that one cut as well, the career starts afresh and both
// files stay.
TEST_F(DamagedSaveTest, ACutSaveFallsBackOnThePreviousOneAtEveryCut) {
    PlayedCareer(2);
    ASSERT_TRUE(PlayMatch());
    // Both texts are kept in memory because a start changes the files on disk, and every cut needs
    // the same pair again.
    const std::string previous = Get(Backup), current = Get(Save);
    const std::string previousDump = DumpOf(previous);
    // The edges are listed by hand: an empty file, a few first bytes, and a file that lacks only
    // its last one or two bytes, which must be refused like the rest.
    std::vector<size_t> cuts = {0, 1, 2, 16, current.size() - 2, current.size() - 1};
    // Spreads further cuts evenly over the file. The loop is entered only when the save is longer
    // than 40 bytes, so the step is at least 1 and the loop ends.
    for (size_t cut = 40; cut < current.size(); cut += current.size() / 37)
        cuts.push_back(cut);
    for (size_t cut : cuts) {
        SCOPED_TRACE("cut at " + std::to_string(cut) + " of " + std::to_string(current.size()));
        // Both files are written again for each cut, since the start before has moved the cut save
        // aside.
        Put(Save, current.substr(0, cut));
        Put(Backup, previous);
        // Cleared so that the report looked for below can only come from this start.
        Logs::LogsManager::ResetLogs();
        Start();
        EXPECT_TRUE(Reported("Load Data"));
        // The career must equal the previous save in full. An empty text means that no difference
        // was found.
        EXPECT_EQ(Difference(Dump(), previousDump), "");
        // The cut save is kept aside at its full cut length, so a cut at 0 leaves an empty file
        // rather than none.
        EXPECT_EQ(Get(Unreadable).size(), cut);
        EXPECT_TRUE(store->Exist());
    }

    // With both files cut there is nothing to fall back on. Start must still succeed and give the
    // default career, and neither file may be overwritten by it.
    Put(Save, current.substr(0, current.size() / 2));
    Put(Backup, previous.substr(0, previous.size() / 3));
    Start();
    EXPECT_TRUE(Data().IsDefault());
    EXPECT_FALSE(store->Exist()) << "the menu offers no career it cannot load";
    EXPECT_EQ(Get(Unreadable).size(), current.size() / 2);
    EXPECT_EQ(Get(Backup).size(), previous.size() / 3) << "the previous save stays for whoever can read it";
}

// Values no build writes: each loads into a career within its bounds, which plays on without a failure and stays
// within them.
TEST_F(DamagedSaveTest, OutOfRangeValuesLoadWithinBoundsAndPlayOn) {
    struct Value {
        const char* name;
        // The level of the played career before the damage. The cases that damage cup groups and
        // cup rounds use 5, where the cup is played.
        int level;
        // Changes the career in memory before it is written, so it can set values that normal play
        // would not reach.
        std::function<void(GameData&)> damage;
        // Looks at the career straight after loading, before the match changes it. A nullptr means
        // that no special value is expected and only the general checks of the loop apply.
        std::function<bool(const GameData&)> loaded; // what the load made of it
    };
    // Shortens the conditions below. It returns a copy, and the table captures it by reference, so
    // it has to be declared before the table.
    auto statistics = [](const GameData& d) { return *d.Statistics; };
    // The answers to damage differ: numbers are moved to the nearest bound, unknown enumeration
    // values fall back to a default, and a playoff round with too few series is dropped as a
    // whole.
    const Value values[] = {
        {"a level past the top", 3, [](GameData& d) { d.Player->Level = d.Player->MaxAchievedLevel = 9; },
         [](const GameData& d) { return d.Player->Level == 5 && d.WorldCup->GroupA->Teams->size() == 4; }},
        {"no level", 3, [](GameData& d) { d.Player->Level = 0; },
         [](const GameData& d) { return d.Player->Level == 1; }},
        {"enumeration values no build has", 2,
         [](GameData& d) {
             // The casts store numbers that have no enumerator. Region and game type must come
             // back as America and Street, while an interview of an unknown kind is removed, as
             // there is nothing to show for it.
             d.Player->Region = Region(7);
             d.Player->Status = RefereeStatus(-1);
             d.Player->JudgeKind = RefereeJudgeKind(3);
             d.Player->NextGameInfo->HomeTeamColor = TeamColor(6);
             d.Player->NextGameInfo->Type = GameType(9);
             d.Emails->front()->SelectedAction = EmailActionKind(6);
             d.Interview = std::make_shared<InterviewData>(InterviewData{InterviewKind(12)});
         },
         [](const GameData& d) {
             return d.Player->Region == Region::America && d.Player->NextGameInfo->Type == GameType::Street &&
                    !d.Interview;
         }},
        {"negative money", 2, [](GameData& d) { d.Statistics->Money = -5'000; },
         [&](const GameData& d) { return statistics(d).Money == 0; }},
        {"money beyond the cap", 2, [](GameData& d) { d.Statistics->Money = INT32_MAX; },
         [&](const GameData& d) { return statistics(d).Money == StatisticsData::MaxMoney; }},
        {"the least money", 2, [](GameData& d) { d.Statistics->Money = INT32_MIN; },
         [&](const GameData& d) { return statistics(d).Money == 0; }},
        {"negative subscribers", 2, [](GameData& d) { d.Statistics->SocialNetworkSubscribers = -100; },
         [&](const GameData& d) { return statistics(d).SocialNetworkSubscribers == 0; }},
        {"the most subscribers", 2, [](GameData& d) { d.Statistics->SocialNetworkSubscribers = INT32_MAX; },
         [&](const GameData& d) { return statistics(d).SocialNetworkSubscribers == INT32_MAX; }},
        {"counters about to overflow", 2,
         [](GameData& d) {
             // One more game on top of INT32_MAX would overflow a signed number, which is
             // undefined in C++. The load must therefore bring the count down by more than 1000,
             // which leaves room for matches to come.
             auto& s = *d.Statistics;
             s.TotalGames = s.CorrectDecisions = s.WrongDecisions = s.TotalPersonalFouls = s.TotalTechnicalFouls =
                 s.TotalDisqualifyingFouls = INT32_MAX;
         },
         [&](const GameData& d) { return statistics(d).TotalGames < INT32_MAX - 1000; }},
        {"negative counters", 2,
         [](GameData& d) {
             auto& s = *d.Statistics;
             s.TotalGames = s.CorrectDecisions = s.WrongDecisions = s.TotalPersonalFouls = -7;
         },
         [&](const GameData& d) { return statistics(d).TotalGames == 0 && statistics(d).CorrectDecisions == 0; }},
        {"the most points", 2, [](GameData& d) { d.Player->Points = INT32_MAX; }, nullptr},
        {"the least points", 2, [](GameData& d) { d.Player->Points = INT32_MIN; }, nullptr},
        {"a match day before the first", 3, [](GameData& d) { d.Season->MatchDay = -5; }, nullptr},
        {"a match day far past the season", 3, [](GameData& d) { d.Season->MatchDay = INT32_MAX; }, nullptr},
        {"the last year there is", 3,
         [](GameData& d) {
             // A finished season adds one to the year, so the largest number could not be counted
             // on. Both years load as 9999 and stay equal.
             d.Season->Year = INT32_MAX;
             d.WorldCup->Year = INT32_MAX;
         },
         [](const GameData& d) { return d.Season->Year == 9999 && d.WorldCup->Year == 9999; }},
        {"a table of three teams", 3, [](GameData& d) { d.Season->TeamPoints->resize(3); },
         [](const GameData& d) { return d.Season->TeamPoints->size() == 14; }},
        {"a quarter-final round of one series", 3,
         [](GameData& d) {
             // Moves the season to the end of its match days, where a quarter-final round belongs,
             // so it is the round itself that is wrong: one series, with 100 and -100 wins.
             d.Season->MatchDay = d.Season->TotalMatchDays();
             auto series = std::make_shared<PlayoffRoundSeries>();
             series->FirstTeam = d.Season->TeamPoints->at(0).first;
             series->SecondTeam = d.Season->TeamPoints->at(1).first;
             series->FirstTeamWins = 100;
             series->SecondTeamWins = -100;
             d.Season->QuoterFinalSeries = std::vector{series};
         },
         [](const GameData& d) { return !d.Season->QuoterFinalSeries; }},
        {"series wins out of range", 3,
         [](GameData& d) {
             // The first eight teams are paired as 0-7, 1-6, 2-5 and 3-4, so the round is complete
             // and only the wins are damaged.
             d.Season->MatchDay = d.Season->TotalMatchDays();
             SeasonData::SeriesList round;
             for (int i = 0; i < 4; ++i)
                 round.push_back(std::make_shared<PlayoffRoundSeries>(
                     PlayoffRoundSeries{d.Season->TeamPoints->at(i).first, d.Season->TeamPoints->at(7 - i).first,
                                        i == 0 ? 9 : -3, i == 0 ? 2 : 1}));
             d.Season->QuoterFinalSeries = round;
         },
         [](const GameData& d) {
             const auto& round = *d.Season->QuoterFinalSeries;
             // The round is kept and its wins are cut to 0 to 4: the 9 of the first series becomes
             // 4, the -3 of the second becomes 0.
             return round[0]->FirstTeamWins == 4 && round[1]->FirstTeamWins == 0;
         }},
        {"cup groups of one team", 5,
         [](GameData& d) {
             // A group of one team has no games to play. The load must bring back four teams
             // instead of keeping the single one.
             d.WorldCup->GroupA->Teams->resize(1);
             d.WorldCup->GroupB->Teams->resize(1);
         },
         [](const GameData& d) { return d.WorldCup->GroupA->Teams->size() == 4; }},
        {"cup rounds far past the groups", 5,
         [](GameData& d) { d.WorldCup->GroupA->TotalGames = d.WorldCup->GroupB->TotalGames = INT32_MAX; }, nullptr},
        {"a cup semi-final round of one game", 5,
         [](GameData& d) {
             // The teams and the score of this game are plausible, so the round can be refused
             // only for its number of games.
             d.WorldCup->SemiFinalRound = std::vector{
                 std::make_shared<WorldCupPlayoffRound>(WorldCupPlayoffRound{"USA_TEAM", "SPAIN_TEAM", 80, 70})};
         },
         [](const GameData& d) { return !d.WorldCup->SemiFinalRound; }},
        {"investments beyond measure", 2,
         [](GameData& d) {
             // Multiplying such a count by an earning leaves the 32-bit range. The minimum stays
             // one below the maximum, so the ranges are still in order and only their size is
             // extreme.
             d.Shop->Gold->BoughtItems = d.Shop->Stocks->BoughtItems = INT32_MAX;
             d.Shop->Business->IsBought = d.Shop->Blog->IsBought = true;
             d.Shop->Business->MinEarn = d.Shop->Blog->MinSubscribers = INT32_MAX - 1;
             d.Shop->Business->MaxEarn = d.Shop->Blog->MaxSubscribers = INT32_MAX;
         },
         nullptr},
        {"negative stocks", 2, [](GameData& d) { d.Shop->Stocks->BoughtItems = -50; }, nullptr},
        {"an audience below none and an avatar that is not there", 2,
         [](GameData& d) {
             d.Player->NextGameInfo->Viewers = -1'000;
             d.Player->TypeIndex = 99'999;
         },
         nullptr},
        {"an inbox of five hundred", 2,
         [](GameData& d) {
             // Ordinary e-mails in an unusual number: what is tested is that the match after the
             // load copes with the length of the list.
             for (int i = 0; i < 500; ++i)
                 d.Emails->push_back(std::make_shared<SpamEmailData>());
         },
         nullptr},
        {"answers past every bound", 2,
         [](GameData& d) {
             // Two accepted e-mails carry INT32_MAX each, so adding both in 32 bits would
             // overflow. After the match the money must still lie between 0 and the cap.
             auto bribe = std::make_shared<BribeEmailData>();
             bribe->SelectedAction = EmailActionKind::Accept;
             bribe->Money = INT32_MAX;
             d.Emails->push_back(bribe);
             auto charity = std::make_shared<CharityEmailData>();
             charity->SelectedAction = EmailActionKind::Accept;
             charity->Money = INT32_MAX;
             charity->SubscribersDelta = INT32_MAX;
             d.Emails->push_back(charity);
         },
         nullptr},
        {"league points at the top of the field", 2,
         [](GameData& d) {
             // Teams gain league points as the season goes on. A bound of 1,000,000,000 leaves
             // more than a billion below INT32_MAX for them.
             for (auto& [team, points] : *d.Season->TeamPoints)
                 points = INT32_MAX;
         },
         [](const GameData& d) { return d.Season->TeamPoints->front().second <= 1'000'000'000; }},
        {"e-mail sums at the bottom of the field", 2,
         [](GameData& d) {
             // INT32_MIN has no positive counterpart in 32 bits, so merely changing its sign
             // overflows. Three kinds of e-mail carry it because each has sums of its own.
             auto charity = std::make_shared<CharityEmailData>();
             charity->SelectedAction = EmailActionKind::Accept;
             charity->Money = INT32_MIN;
             d.Emails->push_back(charity);
             auto marketing = std::make_shared<MarketingOfferEmailData>();
             marketing->SelectedAction = EmailActionKind::Accept;
             marketing->Cost = INT32_MIN;
             marketing->Earn = INT32_MIN;
             d.Emails->push_back(marketing);
             auto hacker = std::make_shared<HackerEmailData>();
             hacker->SelectedAction = EmailActionKind::Accept;
             hacker->Money = INT32_MIN;
             d.Emails->push_back(hacker);
         },
         [&](const GameData& d) { return statistics(d).Money >= 0; }},
        {"each post kind twice", 2,
         [](GameData& d) {
             // Runs through the kinds by number from 0 to BEST_REFEREE_AWARD. A kind added after
             // that one would not be covered until this bound is moved.
             for (int kind = 0; kind <= int(PostKind::BEST_REFEREE_AWARD); ++kind)
                 for (int twice = 0; twice < 2; ++twice)
                     d.SocialNetwork->Posts->push_back(
                         std::make_shared<SocialNetworkPost>(SocialNetworkPost{PostKind(kind), "POST", 1, 0, {}}));
         },
         nullptr},
        {"ratings that are not numbers", 2,
         [](GameData& d) {
             // A NaN compares false with everything, itself included, so a plain range check can
             // let it through, and either value spoils an average it is added to.
             d.Statistics->Rates->push_back(std::numeric_limits<float>::quiet_NaN());
             d.Statistics->Rates->push_back(std::numeric_limits<float>::infinity());
         },
         nullptr},
    };
    for (const auto& value : values) {
        SCOPED_TRACE(value.name);
        // Empties the directory, so that no save or backup of the case before can stand in for the
        // one under test.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        // The damage goes through the serializer both ways, so the file stays well formed and only
        // its values are wrong. That is why the start below must load it and not report it as
        // unreadable.
        auto career = GameDataSerializer::Read(PlayedCareer(value.level));
        value.damage(*career);
        Put(Save, GameDataSerializer::Write(*career));
        // Cleared after the career has been played, so that the log checks below cover only the
        // start and the match that follow.
        Logs::LogsManager::ResetLogs();

        Start();
        ASSERT_FALSE(Data().IsDefault());
        EXPECT_FALSE(Reported("Load Data"));
        // An empty std::function converts to false, which lets the cases without a condition pass.
        EXPECT_TRUE(!value.loaded || value.loaded(Data())) << "as loaded";
        // Read after the load, not from the damaged career, because the load may have corrected
        // the counter. With INT32_MAX in the file, games + 1 would otherwise overflow.
        const int games = Data().Statistics->TotalGames;
        // Applies what the save carries, such as shop and e-mails, so the checks after it hold for
        // the loaded values and for the sums made from them. A failed ASSERT ends the whole test,
        // and the trace names the case.
        ASSERT_TRUE(PlayMatch());
        const StatisticsData& statistics = *Data().Statistics;
        EXPECT_EQ(statistics.TotalGames, games + 1);
        EXPECT_EQ(ExceptionLog(), "");
        EXPECT_GE(statistics.Money, 0);
        EXPECT_LE(statistics.Money, StatisticsData::MaxMoney);
        EXPECT_GE(statistics.SocialNetworkSubscribers, 0);
        EXPECT_GE(statistics.CorrectDecisions, 0);
        EXPECT_GE(Data().Player->Level, LevelManager::MinLevel);
        EXPECT_LE(Data().Player->Level, LevelManager::MaxLevel);
    }
}

} // namespace
