/*
 * Checks the rules that tell a sound career record from a broken one, and that playing a career is
 * repeatable. The first test bends a fresh record one way at a time and compares the names of the
 * rules reported as broken. The others drive a runner through its calls in order, StartCareer,
 * PlayMatch by number, then the save comparison and the dump, and try a referee name that is not
 * registered.
 */
#include "tools/sim/CareerRunner.h"
#include "tools/sim/CareerInvariants.h"

#include "core/career/BribeEmailData.h"
#include "core/career/CharitySuccessEmailData.h"
#include "core/career/GameData.h"
#include "core/career/GameDataDump.h"
#include "core/career/RejectBribeEmailData.h"
#include "core/career/SpamEmailData.h"
#include "engine/Clock.h"
#include "engine/Log.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace Core;

// Keeps only the names, in the order CheckRecord reports them. The test compares whole vectors, so
// order and repeats count as well as the names themselves.
std::vector<std::string> Broken(const GameData& data) {
    std::vector<std::string> names;
    for (const auto& broken : Sim::CareerInvariants::CheckRecord(data))
        names.push_back(broken.Invariant);
    return names;
}

// Refills the inbox with ordinary e-mails first and follow-ups behind them; the invariant treats
// the two groups differently, so their order is part of the case.
void Inbox(GameData& data, int added, int followUps) {
    data.Emails->clear();
    for (int i = 0; i < added; ++i)
        data.Emails->push_back(std::make_shared<SpamEmailData>());
    // Three follow-ups come out as CharitySuccess, RejectBribe, CharitySuccess. One branch is
    // converted to the base pointer by hand because the two shared_ptr types have no common type
    // for ?: to pick.
    for (int i = 0; i < followUps; ++i)
        data.Emails->push_back(i % 2 ? std::shared_ptr<EmailData>(std::make_shared<RejectBribeEmailData>())
                                     : std::make_shared<CharitySuccessEmailData>());
}

// Each invariant the soak checks on the record, at its bounds and past them.
TEST(CareerInvariantsTest, EachBrokenInvariantIsNamed) {
    struct Case {
        const char* name;
        std::function<void(GameData&)> change;
        std::vector<std::string> broken;
    };
    // The posts differ in kind alone, so a case that fails can only fail for a repeated kind.
    auto post = [](PostKind kind) {
        return std::make_shared<SocialNetworkPost>(SocialNetworkPost{kind, "POST", 0, 0, std::nullopt});
    };
    // Limits come in pairs, the last value that passes and the first that does not, such as 100
    // and 101 articles. An empty list means that nothing may be reported.
    const Case cases[] = {
        {"a new career", [](GameData&) {}, {}},
        {"money at both bounds",
         [](GameData& d) {
             d.Statistics->Money = StatisticsData::MaxMoney;
             d.Statistics->SocialNetworkSubscribers = 0;
         },
         {}},
        {"money below none", [](GameData& d) { d.Statistics->Money = -1; }, {"money"}},
        {"money above the cap", [](GameData& d) { d.Statistics->Money = StatisticsData::MaxMoney + 1; }, {"money"}},
        {"subscribers below none", [](GameData& d) { d.Statistics->SocialNetworkSubscribers = -1; }, {"subscribers"}},
        {"ten e-mails", [](GameData& d) { Inbox(d, 10, 0); }, {}},
        {"eleven e-mails", [](GameData& d) { Inbox(d, 11, 0); }, {"e-mails"}},
        {"ten e-mails and the follow-ups settled after the last AddEmail", [](GameData& d) { Inbox(d, 10, 3); }, {}},
        {"eleven e-mails up to the last AddEmail",
         [](GameData& d) {
             // Twelve entries, with the follow-up no longer at the tail because an ordinary e-mail
             // comes after it. In the passing case above, thirteen entries are fine since the
             // three follow-ups are the last ones.
             Inbox(d, 10, 1);
             d.Emails->push_back(std::make_shared<SpamEmailData>());
         },
         {"e-mails"}},
        {"a hundred articles", [](GameData& d) { d.News->resize(100, std::make_shared<NewspaperData>()); }, {}},
        {"a hundred and one articles",
         [](GameData& d) { d.News->resize(101, std::make_shared<NewspaperData>()); },
         {"articles"}},
        {"posts of different kinds",
         [&](GameData& d) {
             d.SocialNetwork->Posts->assign({post(PostKind::DEBUT), post(PostKind::TRIP)});
         },
         {}},
        {"a kind posted twice",
         [&](GameData& d) {
             d.SocialNetwork->Posts->assign({post(PostKind::TRIP), post(PostKind::DEBUT), post(PostKind::TRIP)});
         },
         {"posts"}},
        {"the top level", [](GameData& d) { d.Player->Level = d.Player->MaxAchievedLevel = 5; }, {}},
        {"no level", [](GameData& d) { d.Player->Level = 0; }, {"level"}},
        {"past the top level", [](GameData& d) { d.Player->Level = d.Player->MaxAchievedLevel = 6; }, {"level"}},
        {"a highest level below the level", [](GameData& d) { d.Player->Level = 3; }, {"level"}},
        {"no statistics", [](GameData& d) { d.Statistics.reset(); }, {"money", "subscribers"}},
    };
    for (const auto& c : cases) {
        // A new record for each case, so that one change cannot leak into the next; the first case
        // shows that the defaults break nothing.
        GameData data;
        c.change(data);
        EXPECT_EQ(Broken(data), c.broken) << c.name;
    }
}

// A career depends on its seed alone, not on the careers played before it in the process: the soak runs many in
// one process and names a failing one by its seed, to be played again alone.
TEST(CareerRunnerTest, ACareerPlaysTheSameAfterOthers) {
    Engine::Log::SetQuiet(true);
    // The clock is pinned so that the time of day cannot make two dumps of the same seed differ.
    Engine::Clock::SetOverride(Engine::DateTime{2030, 6, 1, 12, 0, 0, 0});
    // Builds a new runner on each call, so whatever carries over between careers can only be state
    // of the process.
    auto play = [](std::uint64_t seed) {
        Sim::CareerRunner::Options options;
        options.Seed = seed;
        options.Referee = "mixed";
        options.Choices = Sim::CareerChoices::Policy::Random;
        Sim::CareerRunner runner(options);
        runner.StartCareer();
        for (int match = 1; match <= 2; ++match)
            runner.PlayMatch(match);
        // No difference may be found between the career in play and its save.
        EXPECT_EQ(runner.SaveDifference(), std::nullopt);
        return GameDataDump::Dump(runner.Data());
    };
    // Seed 5 is played first in a fresh state, then again after seed 6; anything the earlier
    // careers left behind would change the second dump.
    const std::string first = play(5);
    play(6);
    // Compares inside EXPECT_TRUE so that a failure does not print two whole dumps.
    EXPECT_TRUE(play(5) == first);
    // The clock and log settings outlive this test, so both are put back for the tests that follow
    // in the process.
    Engine::Clock::SetOverride(std::nullopt);
    Engine::Log::SetQuiet(false);
}

TEST(CareerRunnerTest, RefusesARefereeNobodyRegistered) {
    Sim::CareerRunner::Options options;
    options.Referee = "lenient";
    // The braces matter: with parentheses the statement would declare a new variable called
    // options instead of building a runner from this one.
    EXPECT_THROW(Sim::CareerRunner{options}, std::invalid_argument);
    const auto names = Sim::CareerRunner::RefereeNames();
    // The test above plays with "mixed", so that name has to be among the registered ones.
    EXPECT_NE(std::find(names.begin(), names.end(), "mixed"), names.end());
}

} // namespace
