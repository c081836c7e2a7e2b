/*
 * Exercises the career inbox: which e-mail arrives after a match, what settling the answered ones
 * does to money, points and subscribers, and whether texts and saves cover the e-mail classes. The
 * random parts are checked by replay: the test seeds the generator, makes the expected draws
 * itself, seeds it again with the same number and runs the real code, then compares results and
 * draw counts. A change in the order or number of draws therefore fails here even when the odds
 * stay the same. The fixture holds the career data that these tests share with the inbox code, and
 * UseCareer starts a run from a new career. The text and save tests build their own objects and do
 * without the fixture.
 */
#include "core/career/BribeEmailData.h"
#include "core/career/CharityEmailData.h"
#include "core/career/CharitySuccessEmailData.h"
#include "core/career/DevsEmailData.h"
#include "core/career/FailBribeEmailData.h"
#include "core/career/GameDataDump.h"
#include "core/career/GameDataSerializer.h"
#include "core/career/HackerEmailData.h"
#include "core/career/LotteryEmailData.h"
#include "core/career/MarketingAcceptOffsetEmailData.h"
#include "core/career/MarketingOfferEmailData.h"
#include "core/career/RecordLayout.h"
#include "core/career/RefereeConflictAnswerEmailData.h"
#include "core/career/RefereeConflictEmailData.h"
#include "core/career/RejectBribeEmailData.h"
#include "core/career/SignAutographAcceptEmailData.h"
#include "core/career/SignAutographEmailData.h"
#include "core/career/SpamEmailData.h"
#include "core/career/SuccessBribeEmailData.h"
#include "core/localization/LocalizationManager.h"
#include "core/util/Utils.h"
#include "engine/Log.h"

#include "CareerLifeFixture.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeinfo>

namespace {

using namespace Core;
using CareerLife::Chance;
using CareerLife::Result;
using Engine::Random::Range;

// Finds the layout that matches the object's dynamic type and drops the first five characters of
// its name, which leaves plain class names such as "RejectBribeEmailData" for the settlement
// table. The "?" stays when no listed type matches, so an unregistered class shows up as a
// mismatch.
std::string ClassName(const EmailData& email) {
    std::string name = "?";
    Layouts::ForTypeOf(Layouts::EmailTypes{}, email, [&]<class T>() { name = Layouts::Layout<T>::Name.substr(5); });
    return name;
}

// An e-mail as one line: its class and the fields that the choice fills.
std::string Describe(const EmailData* email) {
    // Null is a valid input and reads as "none", the same word that Generate uses when nothing
    // arrived.
    if (!email) return "none";
    if (auto* e = dynamic_cast<const BribeEmailData*>(email))
        return "Bribe " + e->Team.value_or("") + " " + e->PlayerName.value_or("") + " " + std::to_string(e->Money) +
               " " + std::to_string(e->PointsOnFail) + " " + std::to_string(e->PointsOnReject);
    if (auto* e = dynamic_cast<const CharityEmailData*>(email))
        return "Charity " + std::to_string(e->Money) + " " + std::to_string(e->SubscribersDelta);
    if (auto* e = dynamic_cast<const HackerEmailData*>(email)) return "Hacker " + std::to_string(e->Money);
    if (auto* e = dynamic_cast<const MarketingOfferEmailData*>(email))
        return "Marketing " + std::to_string(e->Cost) + " " + std::to_string(e->NewSubscribers) + " " +
               std::to_string(e->Earn);
    // std::to_string prints the rate with six decimals, so 4.5 becomes "4.500000" and expected
    // strings must spell it that way. The referee's name is drawn at random, so only its presence
    // is reported.
    if (auto* e = dynamic_cast<const RefereeConflictEmailData*>(email))
        return "Conflict " + e->PlayerName.value_or("") + " " + std::to_string(e->Delta) + " " +
               std::to_string(e->MinimumRate) + (e->RefereeName && !e->RefereeName->empty() ? " named" : " unnamed");
    if (auto* e = dynamic_cast<const LotteryEmailData*>(email)) return e->Won ? "Lottery won" : "Lottery lost";
    if (dynamic_cast<const SpamEmailData*>(email)) return "Spam";
    if (dynamic_cast<const DevsEmailData*>(email)) return "Devs";
    if (dynamic_cast<const SignAutographEmailData*>(email)) return "Autograph";
    // A class without a branch above falls through to its type name, whose spelling depends on the
    // compiler. It matches no expected string but still tells the reader of a failure what
    // arrived.
    return typeid(*email).name();
}

// Adds two helpers to the shared fixture. Generate reports the draw count as it stands after the
// call, so a test that compares the count must seed the generator just before calling it.
class InboxTest : public CareerLifeFixture {
protected:
    // The e-mail that arrives (or "none") and the number of draws it took.
    std::pair<std::string, uint64_t> Generate() {
        const size_t before = Data().Emails->size();
        // The newest e-mail is remembered by address, not by content. A new Devs e-mail after an
        // old one would read the same in text, but it is a different object and so counts as an
        // arrival.
        const EmailData* last = before ? Data().Emails->back().get() : nullptr;
        emails->GenerateEmailsAfterGame();
        const EmailData* newest = Data().Emails->empty() ? nullptr : Data().Emails->back().get();
        // If the inbox was empty and stays empty, both pointers are null, which also gives "none".
        return {newest == last ? "none" : Describe(newest), Engine::Random::DrawCount()};
    }
    // Leaving out the second argument sets the subscribers to zero; it does not keep their current
    // number.
    void Money(int32_t money, int32_t subscribers = 0) {
        Data().Statistics->Money = money;
        Data().Statistics->SocialNetworkSubscribers = subscribers;
    }
};

TEST_F(InboxTest, AnEmptyInboxGetsTheWelcomeWithoutADraw) {
    // The money and subscribers are high and the level varies, so other e-mails would have their
    // conditions met. The welcome must still win, and a count of zero shows that no chance was
    // even tried before it.
    for (int level : {1, 3, 5}) {
        UseCareer(level);
        Money(1'000'000, 1'000'000);
        Engine::Random::Seed(1);
        EXPECT_EQ(Generate(), std::make_pair(std::string("Devs"), uint64_t(0))) << level;
        EXPECT_EQ(Data().Emails->size(), 1u);
    }
}

// Each scenario replays, from the same seed, the draws the choice should make in its order; the e-mail and the
// number of draws must match. A chance is drawn only when the tests before it passed.
TEST_F(InboxTest, TheChoiceFollowsTheOrderOfItsTestsAndDraws) {
    // One row is a career state plus a replay that returns the expected line in the format of
    // Describe. The replay consumes the same generator as the real code, so its calls must keep
    // the same order, ranges and argument types.
    struct Scenario {
        const char* name;
        int level;
        int32_t money, subscribers;
        std::function<std::string()> replay;
        bool countDraws = true;
    };
    // Each draw has its own statement because C++ does not fix the order in which the operands of
    // a chain of + are evaluated. Drawing inside the returned expression could swap the values
    // between compilers.
    auto bribe = [] {
        const std::string team = Chance(50) ? "BOSTON_TEAM" : "CHICAGO_TEAM";
        const int money = Util::Utils::Round(Range(50'000, 90'000), 10'000);
        const int fail = Range(-200, -100);
        const int reject = Range(10, 50);
        return "Bribe " + team + " Ann Lee " + std::to_string(money) + " " + std::to_string(fail) + " " +
               std::to_string(reject);
    };
    // The two shares are drawn even when no offer follows, so the values are thrown away but the
    // calls must stay. Without them the replay would count two draws fewer than the real choice.
    auto marketingShares = [] {
        Range(0.05f, 0.2f);
        Range(0.01f, 0.1f);
        return std::string("none");
    };
    const Scenario scenarios[] = {
        // Only the marketing shares are drawn, and the offer needs level 3.
        {"level 1", 1, 50'000, 5'000, marketingShares},
        {"level 2 without money", 2, 0, 0,
         [&] {
             // With no money the charity and ransom chances are not drawn at all, so the bribe
             // chance comes directly after the spam chance. Adding a draw for them here would
             // shift every later value.
             if (Chance(3)) return std::string("Spam");
             if (Chance(10)) return bribe();
             return marketingShares();
         }},
        {"level 3 with money", 3, 100'000, 50'000,
         [&] {
             // Having money adds two tests: charity between spam and bribe, ransom after the
             // bribe. The fixed amounts follow from the 100,000 in the row, while the charity's
             // subscribers take one more draw, made only once its chance has passed.
             if (Chance(3)) return std::string("Spam");
             if (Chance(20)) return "Charity 15000 " + std::to_string(Range(100, 100'000));
             if (Chance(10)) return bribe();
             if (Chance(5)) return std::string("Hacker 70000");
             // Declarators in one declaration are initialized from left to right, so the
             // subscriber share is drawn before the cost share. The earnings share comes last,
             // after the cost is known.
             const float subscribersShare = Range(0.05f, 0.2f), costShare = Range(0.01f, 0.1f);
             // The cost runs from 1,000 to about 10,000 here. The floor matters at the low end:
             // 0.01f is slightly less than 0.01 once widened to double, so the product could
             // otherwise be cut to 999.
             const int cost = int(std::max(1000.0, double(costShare) * 100'000));
             const float earnShare = Range(0.0f, 0.15f);
             return "Marketing " + std::to_string(cost) + " " + std::to_string(int(double(subscribersShare) * 50'000)) +
                    " " + std::to_string(int(double(earnShare) * 100'000));
         }},
        // The other referee's name is drawn from the name lists, so the draws are not counted here.
        {"level 5 without money", 5, 0, 0,
         [&] {
             // At this level the tests after spam are the conflict and then the autograph, with no
             // bribe in between. When all three chances fail, the marketing shares are still drawn
             // and nothing arrives.
             if (Chance(3)) return std::string("Spam");
             if (Chance(25)) return std::string("Conflict Ann Lee 100 4.500000 named");
             if (Chance(25)) return std::string("Autograph");
             return marketingShares();
         },
         false},
    };
    // With 400 seeds for each scenario, even the rare branches come up. At level 3 the ransom
    // needs three failed chances and then a 5 percent hit, about 3.5 percent of the runs or some
    // 14 of them.
    for (const auto& s : scenarios) {
        std::map<std::string, int> seen;
        for (uint64_t seed = 1; seed <= 400; ++seed) {
            UseCareer(s.level);
            Money(s.money, s.subscribers);
            // Any e-mail will do here: it only keeps the inbox from being empty, which would bring
            // the welcome and skip the choice under test.
            Data().Emails->push_back(std::make_shared<DevsEmailData>());
            Engine::Random::Seed(seed);
            const std::string expected = s.replay();
            // The count must be read before the generator is seeded again, because seeding starts
            // it anew.
            const uint64_t draws = Engine::Random::DrawCount();
            Engine::Random::Seed(seed);
            const auto [email, drawn] = Generate();
            ASSERT_EQ(email, expected) << s.name << ", seed " << seed;
            if (s.countDraws) {
                ASSERT_EQ(drawn, draws) << s.name << ", seed " << seed;
            }
            // The first word is the class. "Spam" and "none" have no space, so find returns npos
            // and substr keeps the whole string.
            ++seen[email.substr(0, email.find(' '))];
        }
        // Each branch of the scenario was taken at least once.
        const bool spam = seen["Spam"] > 0,
                   all = seen["Charity"] && seen["Bribe"] && seen["Hacker"] && seen["Marketing"],
                   top = seen["Conflict"] && seen["Autograph"] && seen["none"];
        // Each check has the form "not this level, or the branches were seen", so it passes by
        // itself for scenarios it does not concern. Without these checks a replay branch that no
        // seed reaches would go untested unnoticed.
        EXPECT_TRUE(s.level < 2 || spam) << s.name;
        EXPECT_TRUE(s.level != 3 || all) << s.name;
        EXPECT_TRUE(s.level != 5 || top) << s.name;
    }
}

// The charity and the ransom scale with the money, cut to thousands and never below their floor, and are offered
// only when the money exceeds them.
TEST_F(InboxTest, CharityAndRansomAmounts) {
    struct Case {
        int32_t money;
        std::string charity, hacker; // "none" when never offered
    };
    // The amounts fit 15 percent for charity with a floor of 1,000, and 70 percent for the ransom
    // with a floor of 5,000. For 12,345 that is 1,851 cut to 1,000 and 8,641 cut to 8,000. For
    // 6,000 it is 900 raised to 1,000 and 4,200 raised to 5,000. Money equal to the floor is not
    // enough: 5,000 brings no ransom and 1,000 brings no charity.
    const Case cases[] = {
        {12'345, "Charity 1000", "Hacker 8000"}, {100'000, "Charity 15000", "Hacker 70000"},
        {10'000, "Charity 1000", "Hacker 7000"}, {6'000, "Charity 1000", "Hacker 5000"},
        {5'000, "Charity 1000", "none"},         {1'000, "none", "none"},
    };
    for (const auto& c : cases) {
        std::set<std::string> charities, hackers;
        // The ransom is rare, about 3.5 percent of the runs by the level 3 chances, so 1,500 seeds
        // give it around 50 hits. Far fewer seeds could leave the set empty and fail the test by
        // luck.
        for (uint64_t seed = 1; seed <= 1'500; ++seed) {
            UseCareer(3);
            Money(c.money);
            Data().Emails->push_back(std::make_shared<DevsEmailData>());
            Engine::Random::Seed(seed);
            const std::string email = Generate().first;
            // The last word, the drawn subscriber change, is cut off because it differs from seed
            // to seed. What remains is one string for each amount, so the set also shows if more
            // than one amount was ever offered.
            if (email.rfind("Charity", 0) == 0) charities.insert(email.substr(0, email.rfind(' ')));
            if (email.rfind("Hacker", 0) == 0) hackers.insert(email);
        }
        // Comparing whole sets checks two things at once: the expected amount did occur, and no
        // other amount did.
        EXPECT_EQ(charities, c.charity == "none" ? std::set<std::string>{} : std::set<std::string>{c.charity})
            << c.money;
        EXPECT_EQ(hackers, c.hacker == "none" ? std::set<std::string>{} : std::set<std::string>{c.hacker}) << c.money;
    }
}

TEST_F(InboxTest, IsTooFrequentLooksAtTheNewestEmails) {
    // Oldest first: spam, then nine others.
    Data().Emails->push_back(std::make_shared<SpamEmailData>());
    for (int i = 0; i < 9; ++i)
        Data().Emails->push_back(std::make_shared<DevsEmailData>());
    // The spam is the oldest of ten, so a window of ten just reaches it and a window of nine just
    // misses it. A window of -1 covers the whole inbox, one larger than the inbox is accepted, and
    // zero looks at nothing.
    EXPECT_TRUE(emails->IsTooFrequent<SpamEmailData>(10));
    EXPECT_FALSE(emails->IsTooFrequent<SpamEmailData>(9));
    EXPECT_TRUE(emails->IsTooFrequent<SpamEmailData>(-1));
    EXPECT_TRUE(emails->IsTooFrequent<SpamEmailData>(50));
    EXPECT_FALSE(emails->IsTooFrequent<HackerEmailData>(-1));
    EXPECT_FALSE(emails->IsTooFrequent<SpamEmailData>(0));

    // A spam among the newest ten is not sent again, though its chance is still drawn.
    Money(0);
    // This copies the list of pointers, not the e-mails. Restoring it before each seed keeps the
    // spam at the tenth place; otherwise an e-mail that arrived in one run would push it out of
    // the window in the next.
    const auto inbox = *Data().Emails;
    int spamChances = 0;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        *Data().Emails = inbox;
        Engine::Random::Seed(seed);
        // Spam is the first chance of the choice, so the first draw after seeding tells whether
        // this run would have sent one.
        const bool spamChance = Chance(3);
        spamChances += spamChance;
        Engine::Random::Seed(seed);
        emails->GenerateEmailsAfterGame();
        // The old spam sits at the front, so a spam at the back could only be a new one.
        EXPECT_FALSE(dynamic_cast<SpamEmailData*>(Data().Emails->back().get())) << seed;
    }
    // Guards against an empty proof: if no seed had passed the spam chance, the loop would succeed
    // without ever testing the block.
    EXPECT_GT(spamChances, 0);
}

// The result arrives with the draw after the first match that follows the purchase, and never again: not when the
// inbox has moved on, not after the career was saved and loaded.
TEST_F(InboxTest, ATicketBringsOneResultEMail) {
    UseCareer(1);
    // Keeps the inbox from being empty, so that the later call to Generate does not answer with
    // the welcome.
    Data().Emails->push_back(std::make_shared<DevsEmailData>());
    // The lambda asks Data() on every call instead of keeping a reference, because the loop below
    // replaces the whole career object when it loads the save.
    auto results = [&] {
        int count = 0;
        for (const auto& email : *Data().Emails)
            count += dynamic_cast<const LotteryEmailData*>(email.get()) != nullptr;
        return count;
    };
    Data().UpdateShop();
    EXPECT_EQ(results(), 0) << "no ticket";
    Data().Shop->Lottery->IsBought = true;
    // Fixes the draws that follow, the lottery's included. The test accepts a win or a loss, since
    // it compares the e-mail with IsWon rather than with a fixed outcome.
    Engine::Random::Seed(3);
    EXPECT_EQ(Generate().first, "none") << "the choice after a match never announces the lottery";
    Data().UpdateShop();
    ASSERT_TRUE(Data().Shop->Lottery->IsProcessed);
    ASSERT_EQ(results(), 1);
    EXPECT_EQ(Describe(Data().Emails->back().get()), Data().Shop->Lottery->IsWon ? "Lottery won" : "Lottery lost");
    // The inbox starts with two e-mails and AddEmail keeps it at ten. Eight rounds fill it, the
    // ninth pushes out the Devs e-mail and the tenth pushes out the result. The remaining rounds
    // show that a missing result is not taken as a reason to send it again.
    for (int match = 0; match < 12; ++match) {
        Data().AddEmail(std::make_shared<SpamEmailData>());
        Data().UpdateShop();
        emails->GenerateEmailsAfterGame();
        // Going through the saved form in every round shows that the processed state of the ticket
        // is part of the save. If it were lost, the next UpdateShop could announce the draw a
        // second time.
        store->Data = GameDataSerializer::Read(GameDataSerializer::Write(Data()));
    }
    EXPECT_EQ(results(), 0) << "pushed out by newer e-mails and not sent again";
}

// Settlement: each class with each choice against a fixture match. The match just played is BOSTON_TEAM at home
// against CHICAGO_TEAM.
TEST_F(InboxTest, SettlementEffects) {
    // The state expected after settlement. Money, subscribers and points are final totals, not
    // changes, and the follow-ups are class names in the order in which they are appended.
    struct Outcome {
        int32_t money = 0, subscribers = 0, points = 0;
        std::vector<std::string> followUps;
        bool noCorruption = false, charity = false;
    };
    // The e-mail is a factory, not an object, because settling marks an e-mail as processed. Each
    // seed needs a new one, or the second run would have nothing left to settle.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<EmailData>()> email;
        EmailActionKind choice;
        int32_t money, subscribers, points;
        int home, away;
        float rate;
        std::function<Outcome()> expected; // replays the draws of the settlement
    };
    auto bribe = [](const char* team) {
        auto e = std::make_shared<BribeEmailData>();
        e->Team = team;
        e->Money = 80'000;
        e->PointsOnFail = -150;
        e->PointsOnReject = 30;
        return e;
    };
    // A bribe accepted: the payment when its team won, then the police draw, won or lost.
    auto accepted = [](bool paid, int32_t money) {
        // The police chance is drawn whether or not the bribe was paid, so it stands outside the
        // test for payment. The 50 is the starting points of every accepted case in the table, and
        // exposure takes 150 away, which leaves -100: this penalty may go below zero.
        return [paid, money] {
            Outcome o{money, 0, 50, {}, false, false};
            if (paid) o.followUps.push_back("SuccessBribeEmailData");
            if (Chance(30)) {
                o.points = 50 - 150;
                o.followUps.push_back("FailBribeEmailData");
            }
            return o;
        };
    };
    // For cases without chance. The returned function draws nothing, so the comparison of draw
    // counts also demands that the real settlement draws nothing. The outcome is captured by value
    // because the function outlives this call.
    auto fixed = [](int32_t money, int32_t subscribers, int32_t points, std::vector<std::string> followUps = {},
                    bool noCorruption = false, bool charity = false) {
        Outcome o{money, subscribers, points, std::move(followUps), noCorruption, charity};
        return std::function<Outcome()>([o] { return o; });
    };
    auto charity = [] {
        auto e = std::make_shared<CharityEmailData>();
        e->Money = 1'000;
        e->SubscribersDelta = 50'000;
        return e;
    };
    auto hacker = [] {
        auto e = std::make_shared<HackerEmailData>();
        e->Money = 7'000;
        return e;
    };
    auto marketing = [] {
        auto e = std::make_shared<MarketingOfferEmailData>();
        e->Cost = 2'000;
        e->NewSubscribers = 3'000;
        e->Earn = 10'000;
        return e;
    };
    auto conflict = [] {
        auto e = std::make_shared<RefereeConflictEmailData>();
        e->RefereeName = "Bo Jones";
        e->Delta = 100;
        e->MinimumRate = 4.5f;
        return e;
    };
    using K = EmailActionKind;
    // Starting values and results show where limits apply. The capped bribe adds 80,000 to
    // 999,990,000 and stops at 1,000,000,000. Charity takes subscribers from 99,990,000 to
    // 100,040,000, while marketing stops at 100,000,000. A marketing cost of 2,000 against 1,500
    // leaves zero before the 10,000 is added, so the result is 10,000 and not 9,500; swapping the
    // two steps would change it. A conflict takes 150 points to 50, but 0 points stay 0.
    const Case cases[] = {
        {"bribe rejected", [&] { return bribe("BOSTON_TEAM"); }, K::Reject, 100, 0, 50, 80, 75, 5,
         fixed(100, 0, 80, {"RejectBribeEmailData"}, true)},
        {"bribe accepted, its team won", [&] { return bribe("BOSTON_TEAM"); }, K::Accept, 100, 0, 50, 80, 75, 5,
         accepted(true, 80'100)},
        {"bribe accepted, its team lost", [&] { return bribe("CHICAGO_TEAM"); }, K::Accept, 100, 0, 50, 80, 75, 5,
         accepted(false, 100)},
        {"bribe accepted, a tie counts for the away side", [&] { return bribe("CHICAGO_TEAM"); }, K::Accept, 100, 0, 50,
         70, 70, 5, accepted(true, 80'100)},
        {"bribe paid up to the money cap", [&] { return bribe("BOSTON_TEAM"); }, K::Accept, 999'990'000, 0, 50, 80, 75,
         5, accepted(true, 1'000'000'000)},
        {"bribe unanswered", [&] { return bribe("BOSTON_TEAM"); }, K::None, 100, 0, 50, 80, 75, 5, fixed(100, 0, 50)},
        {"charity accepted: subscribers unbounded, at most all the money", charity, K::Accept, 500, 99'990'000, 0, 80,
         75, 5, fixed(0, 100'040'000, 0, {"CharitySuccessEmailData"}, false, true)},
        {"charity accepted with the money for it", charity, K::Accept, 1'500, 10, 0, 80, 75, 5,
         fixed(500, 50'010, 0, {"CharitySuccessEmailData"}, false, true)},
        {"charity rejected", charity, K::Reject, 500, 10, 0, 80, 75, 5, fixed(500, 10, 0)},
        {"ransom paid", hacker, K::Accept, 10'000, 0, 0, 80, 75, 5, fixed(3'000, 0, 0)},
        {"ransom above the money takes it all", hacker, K::Accept, 3'000, 0, 0, 80, 75, 5, fixed(0, 0, 0)},
        {"ransom refused", hacker, K::Reject, 3'000, 0, 0, 80, 75, 5, fixed(3'000, 0, 0)},
        {"marketing accepted", marketing, K::Accept, 5'000, 1'000, 0, 80, 75, 5,
         fixed(13'000, 4'000, 0, {"MarketingAcceptOffsetEmailData"})},
        {"marketing subscribers capped", marketing, K::Accept, 5'000, 99'999'000, 0, 80, 75, 5,
         fixed(13'000, 100'000'000, 0, {"MarketingAcceptOffsetEmailData"})},
        {"marketing costing more than the money: all of it, then the earnings", marketing, K::Accept, 1'500, 1'000, 0,
         80, 75, 5, fixed(10'000, 4'000, 0, {"MarketingAcceptOffsetEmailData"})},
        {"marketing rejected", marketing, K::Reject, 5'000, 1'000, 0, 80, 75, 5, fixed(5'000, 1'000, 0)},
        {"conflict at the minimum rating", conflict, K::None, 0, 0, 150, 80, 75, 4.5f,
         fixed(0, 0, 150, {"RefereeConflictAnswerEmailData"})},
        {"conflict below it", conflict, K::None, 0, 0, 150, 80, 75, 4.49f,
         fixed(0, 0, 50, {"RefereeConflictAnswerEmailData"})},
        {"conflict below it just after a level drop: no lower than none", conflict, K::None, 0, 0, 0, 80, 75, 4.49f,
         fixed(0, 0, 0, {"RefereeConflictAnswerEmailData"})},
        {"autograph signed", [] { return std::make_shared<SignAutographEmailData>(); }, K::Accept, 0, 0, 0, 80, 75, 5,
         fixed(0, 0, 0, {"SignAutographAcceptEmailData"})},
        {"autograph refused", [] { return std::make_shared<SignAutographEmailData>(); }, K::Reject, 0, 0, 0, 80, 75, 5,
         fixed(0, 0, 0)},
    };
    GameInfo played;
    played.HomeTeam = "BOSTON_TEAM";
    played.AwayTeam = "CHICAGO_TEAM";
    for (const auto& c : cases)
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            // The case and seed are attached to every failure in this scope, since the checks
            // below do not name them.
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            UseCareer(2, c.points);
            Data().Statistics->Money = c.money;
            Data().Statistics->SocialNetworkSubscribers = c.subscribers;
            auto email = c.email();
            // The choice is written directly, not through Answer, because the table also needs
            // None, which Answer refuses.
            email->SelectedAction = c.choice;
            Data().Emails->push_back(email);
            const auto status = Result({}, c.rate, c.home, c.away);

            Engine::Random::Seed(seed);
            // The expected outcome is worked out first since its draws must come from the same
            // seed as the settlement. The second seeding then puts the generator back to the start
            // for the real call.
            const Outcome expected = c.expected();
            const uint64_t draws = Engine::Random::DrawCount();
            Engine::Random::Seed(seed);
            emails->ProcessEmailsAfterGame(status, played, nullptr);

            EXPECT_EQ(Engine::Random::DrawCount(), draws);
            EXPECT_TRUE(email->IsProcessed());
            EXPECT_EQ(Data().Statistics->Money, expected.money);
            EXPECT_EQ(Data().Statistics->SocialNetworkSubscribers, expected.subscribers);
            EXPECT_EQ(Data().Player->Points, expected.points);
            EXPECT_EQ(Data().Achievements->NoCorruption->IsUnlocked, expected.noCorruption);
            EXPECT_EQ(Data().Achievements->Charity->IsUnlocked, expected.charity);
            std::vector<std::string> followUps;
            // Index 0 is the settled e-mail itself, which stays in the inbox, so follow-ups start
            // at 1. This relies on UseCareer leaving the inbox empty.
            for (size_t i = 1; i < Data().Emails->size(); ++i)
                followUps.push_back(ClassName(*(*Data().Emails)[i]));
            EXPECT_EQ(followUps, expected.followUps);
        }
}

TEST_F(InboxTest, FollowUpsCarryTheSettledAmounts) {
    auto bribe = std::make_shared<BribeEmailData>();
    bribe->Team = "BOSTON_TEAM";
    bribe->Money = 60'000;
    bribe->PointsOnReject = 25;
    bribe->SelectedAction = EmailActionKind::Reject;
    auto conflict = std::make_shared<RefereeConflictEmailData>();
    conflict->RefereeName = "Bo Jones";
    conflict->MinimumRate = 4.5f;
    // The order matters: follow-ups are appended in the order of the e-mails they answer, so the
    // bribe's lands at index 2 and the conflict's at index 3.
    Data().Emails->assign({bribe, conflict});
    GameInfo played;
    played.HomeTeam = "BOSTON_TEAM";
    played.AwayTeam = "CHICAGO_TEAM";
    emails->ProcessEmailsAfterGame(Result({}), played, nullptr);
    auto* reward = dynamic_cast<RejectBribeEmailData*>((*Data().Emails)[2].get());
    auto* answer = dynamic_cast<RefereeConflictAnswerEmailData*>((*Data().Emails)[3].get());
    // A follow-up of another class makes the cast give null. The test must stop here then, because
    // the lines below read through both pointers.
    ASSERT_TRUE(reward && answer);
    EXPECT_EQ(reward->Delta, 25);
    EXPECT_EQ(answer->RefereeName, "Bo Jones");
    EXPECT_FALSE(reward->IsProcessed()) << "follow-ups wait for the next match";
}

// The inbox is settled from a copy: e-mails added while settling wait, and appended follow-ups can take it past
// ten until the next AddEmail.
TEST_F(InboxTest, SettlingUsesACopyAndFollowUpsMayOverfillTheInbox) {
    // Nine spam e-mails and the bribe fill the inbox to exactly ten, so anything the settlement
    // appends goes over the limit. The spam draws nothing when settled, which leaves the police
    // chance as the first draw.
    for (int i = 0; i < 9; ++i)
        Data().Emails->push_back(std::make_shared<SpamEmailData>());
    auto bribe = std::make_shared<BribeEmailData>();
    bribe->Team = "BOSTON_TEAM";
    bribe->SelectedAction = EmailActionKind::Accept;
    Data().Emails->push_back(bribe);
    GameInfo played;
    played.HomeTeam = "BOSTON_TEAM";
    played.AwayTeam = "CHICAGO_TEAM";
    // A seed whose police draw exposes the bribe: two follow-ups.
    uint64_t seed = 1;
    // The loop has no upper bound, but at 30 percent a hit comes within a few seeds. It ends with
    // seed holding the first one whose opening draw passes.
    for (;; ++seed) {
        Engine::Random::Seed(seed);
        if (Chance(30)) break;
    }
    Engine::Random::Seed(seed);
    emails->ProcessEmailsAfterGame(Result({}), played, nullptr);
    // Ten plus two: the payment, since the home team wins in the fixture's default result, and the
    // exposure.
    EXPECT_EQ(Data().Emails->size(), 12u);
    // The two follow-ups were added during settlement and stay open, which shows that the pass did
    // not run on into its own additions.
    for (size_t i = 10; i < 12; ++i)
        EXPECT_FALSE((*Data().Emails)[i]->IsProcessed());
    // One addition brings the inbox to thirteen, and AddEmail then drops three to get back to ten
    // instead of removing just one. The bribe moves from index 9 to index 6.
    Data().AddEmail(std::make_shared<SpamEmailData>());
    EXPECT_EQ(Data().Emails->size(), 10u);

    // Settled once: a second settlement changes nothing.
    const int32_t money = Data().Statistics->Money, points = Data().Player->Points;
    const size_t count = Data().Emails->size();
    (*Data().Emails)[6]->SetProcessed(true);
    // Calls the settled bribe directly. Another ProcessEmailsAfterGame would also settle the
    // follow-ups, and a change could then not be traced to the bribe.
    bribe->ProcessAfterGame(Data(), Result({}), played, nullptr);
    EXPECT_EQ(Data().Statistics->Money, money);
    EXPECT_EQ(Data().Player->Points, points);
    EXPECT_EQ(Data().Emails->size(), count);
}

// Once settled, an e-mail offers no answer any more, so a late choice can never look accepted.
TEST_F(InboxTest, ASettledEmailOffersNoAnswer) {
    auto charity = std::make_shared<CharityEmailData>();
    // The actions are bit flags, so an offer is a combination of them. None has no bits, which is
    // why HasAction is false for it and Answer does not take it as a choice.
    EXPECT_EQ(charity->GetOfferedActions(), EmailActionKind::Reject | EmailActionKind::Accept);
    EXPECT_TRUE(HasAction(charity->GetOfferedActions(), EmailActionKind::Accept));
    EXPECT_FALSE(HasAction(charity->GetOfferedActions(), EmailActionKind::None));
    EXPECT_FALSE(charity->Answer(EmailActionKind::None));

    // There are two ways to lose the offer, and each needs its own e-mail: this one is closed by a
    // choice, the other one below by settlement while still unanswered.
    auto chosen = std::make_shared<CharityEmailData>();
    EXPECT_TRUE(chosen->Answer(EmailActionKind::Reject));
    EXPECT_EQ(chosen->GetOfferedActions(), EmailActionKind::None) << "a choice cannot be changed";
    EXPECT_FALSE(chosen->Answer(EmailActionKind::Accept));
    EXPECT_EQ(chosen->SelectedAction, EmailActionKind::Reject);

    // The money covers the 1,000 asked for, so a late acceptance that took effect would show as
    // 4,000 instead of 5,000.
    Data().Statistics->Money = 5'000;
    charity->Money = 1'000;
    Data().Emails->push_back(charity);
    emails->ProcessEmailsAfterGame(Result({}), GameInfo{}, nullptr);
    EXPECT_EQ(charity->GetOfferedActions(), EmailActionKind::None);
    EXPECT_FALSE(charity->Answer(EmailActionKind::Accept));
    EXPECT_EQ(charity->SelectedAction, EmailActionKind::None);
    EXPECT_EQ(Data().Statistics->Money, 5'000);

    // Spam offers nothing from the start, so the refusal does not depend on a choice or on
    // settlement.
    EXPECT_EQ(SpamEmailData().GetOfferedActions(), EmailActionKind::None);
    EXPECT_FALSE(SpamEmailData().Answer(EmailActionKind::Accept));
}

TEST(InboxTexts, EveryEmailHasItsTextsInBothLanguages) {
    auto bribe = std::make_shared<BribeEmailData>();
    // The markup in the name is there on purpose: the player types this name, and the check
    // further down expects it escaped in the text.
    bribe->PlayerName = "Ann <b>Lee</b>";
    bribe->Team = "BOSTON_TEAM";
    bribe->Money = 70'000;
    auto conflict = std::make_shared<RefereeConflictEmailData>();
    conflict->RefereeName = "Bo Jones";
    conflict->PlayerName = "Ann Lee";
    conflict->Delta = 100;
    conflict->MinimumRate = 4.5f;
    auto answer = std::make_shared<RefereeConflictAnswerEmailData>();
    answer->RefereeName = "Bo Jones";
    auto accepted = std::make_shared<MarketingAcceptOffsetEmailData>();
    // The amounts have four or more digits so that the checks below can see the thousands
    // separators.
    accepted->NewSubscribers = 12'345;
    accepted->Earn = 1'500'000;
    auto hacker = std::make_shared<HackerEmailData>();
    hacker->Money = 1'234'000;
    const std::vector<std::shared_ptr<EmailData>> all = {std::make_shared<DevsEmailData>(),
                                                         std::make_shared<SpamEmailData>(),
                                                         std::make_shared<CharityEmailData>(),
                                                         std::make_shared<CharitySuccessEmailData>(),
                                                         bribe,
                                                         std::make_shared<SuccessBribeEmailData>(),
                                                         std::make_shared<FailBribeEmailData>(),
                                                         std::make_shared<RejectBribeEmailData>(),
                                                         hacker,
                                                         std::make_shared<LotteryEmailData>(true),
                                                         std::make_shared<LotteryEmailData>(false),
                                                         std::make_shared<MarketingOfferEmailData>(),
                                                         accepted,
                                                         conflict,
                                                         answer,
                                                         std::make_shared<SignAutographEmailData>(),
                                                         std::make_shared<SignAutographAcceptEmailData>()};
    for (auto language : {Localization::LanguageKind::English, Localization::LanguageKind::Russian}) {
        auto texts = Localization::LocalizationManager::Standalone(language);
        // Capturing starts after the texts are loaded and is renewed for each language, so the
        // lines counted below come from building the e-mail texts in that language.
        Engine::LogCapture log;
        for (const auto& email : all) {
            // Looks the keys up in the table of this very language, so a key present in only one
            // of the two is reported by name.
            for (const std::string& key : {email->GetSender(), email->GetTitleKey(), email->GetContentKey()})
                EXPECT_TRUE(texts->Tables().Find(language, key)) << key;
            EXPECT_FALSE(email->GetSenderText(*texts).empty());
            EXPECT_FALSE(email->GetTitleText(*texts).empty());
            EXPECT_FALSE(email->GetContentText(*texts).empty());
        }
        // The message reads the first log line, which is safe on an empty log because the streamed
        // part of the macro is evaluated only when the check fails.
        EXPECT_TRUE(log.Lines().empty()) << "a text did not fit its arguments: " << log.Lines().front().text;
    }
    auto english = Localization::LocalizationManager::Standalone();
    const std::string content = bribe->GetContentText(*english);
    EXPECT_NE(content.find("Ann &lt;b&gt;Lee&lt;/b&gt;"), std::string::npos)
        << "the typed name is escaped: " << content;
    EXPECT_NE(content.find("Boston"), std::string::npos) << "the team's display name: " << content;
    EXPECT_NE(content.find("70,000"), std::string::npos) << content;
    // The sender is built from the team's key in lower case, while the content shows the display
    // name. The referee's sender likewise uses his name in lower case without the space.
    EXPECT_NE(bribe->GetSenderText(*english).find("manager@boston_team.com"), std::string::npos);
    EXPECT_NE(answer->GetSenderText(*english).find("bojones@"), std::string::npos);
    EXPECT_NE(conflict->GetContentText(*english).find("4.5"), std::string::npos);
    EXPECT_NE(accepted->GetContentText(*english).find("12,345"), std::string::npos);
    EXPECT_NE(accepted->GetContentText(*english).find("1,500,000"), std::string::npos);
    EXPECT_NE(hacker->GetContentText(*english).find("1,234,000"), std::string::npos);
    EXPECT_EQ(LotteryEmailData(true).GetContentKey(), "LOTTERY_WON_CONTENT");
    EXPECT_EQ(LotteryEmailData(false).GetContentKey(), "LOTTERY_LOOSE_CONTENT");
}

// Every e-mail class keeps its class, its fields, its choice and its settlement flag through a save and a load.
TEST(InboxSave, EveryEmailClassSurvivesASaveWithItsSettlementFlag) {
    GameData data;
    auto bribe = std::make_shared<BribeEmailData>();
    bribe->PlayerName = "Ann";
    bribe->Team = "BOSTON_TEAM";
    bribe->Money = 60'000;
    bribe->PointsOnReject = 12;
    bribe->PointsOnFail = -140;
    auto conflict = std::make_shared<RefereeConflictEmailData>();
    conflict->RefereeName = "Bo";
    conflict->MinimumRate = 4.5f;
    conflict->Delta = 100;
    const std::vector<std::shared_ptr<EmailData>> all = {bribe,
                                                         std::make_shared<CharityEmailData>(),
                                                         std::make_shared<CharitySuccessEmailData>(),
                                                         std::make_shared<DevsEmailData>(),
                                                         std::make_shared<FailBribeEmailData>(),
                                                         std::make_shared<HackerEmailData>(),
                                                         std::make_shared<LotteryEmailData>(true),
                                                         std::make_shared<MarketingAcceptOffsetEmailData>(),
                                                         std::make_shared<MarketingOfferEmailData>(),
                                                         std::make_shared<RefereeConflictAnswerEmailData>(),
                                                         conflict,
                                                         std::make_shared<RejectBribeEmailData>(),
                                                         std::make_shared<SignAutographAcceptEmailData>(),
                                                         std::make_shared<SignAutographEmailData>(),
                                                         std::make_shared<SpamEmailData>(),
                                                         std::make_shared<SuccessBribeEmailData>()};
    // The three remainders differ so that the flags do not move together: settled and viewed occur
    // in all four combinations over the sixteen e-mails. The choice falls on every fourth index,
    // which is also a settled one.
    for (size_t i = 0; i < all.size(); ++i) {
        all[i]->SetProcessed(i % 2 == 0);
        all[i]->IsViewed = i % 3 == 0;
        all[i]->SelectedAction = i % 4 == 0 ? EmailActionKind::Accept : EmailActionKind::None;
    }
    // The inbox shares its objects with the local list, so the list can serve as the expected side
    // after the load. The loaded career has objects of its own.
    data.Emails->assign(all.begin(), all.end());
    auto loaded = GameDataSerializer::Read(GameDataSerializer::Write(data));
    ASSERT_EQ(loaded->Emails->size(), all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        const EmailData& email = *(*loaded->Emails)[i];
        // typeid on a reference to a polymorphic object gives the dynamic type, so an e-mail
        // restored as a different class is caught even if its common fields match.
        EXPECT_EQ(typeid(email), typeid(*all[i])) << i;
        EXPECT_EQ(email.IsProcessed(), i % 2 == 0) << i;
        EXPECT_EQ(email.IsViewed, i % 3 == 0) << i;
        // The offer depends on both the settlement flag and the choice, so a loss of either can
        // show here for a class that offers answers.
        EXPECT_EQ(email.GetOfferedActions(), all[i]->GetOfferedActions()) << i;
    }
    // Compares the two careers as a whole, for the class-specific fields such as the bribe's money
    // and points that the loop does not check one by one.
    EXPECT_EQ(GameDataDump::Dump(*loaded), GameDataDump::Dump(data));
}

} // namespace
