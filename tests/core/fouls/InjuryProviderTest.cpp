// Injuries: one a match, one draw per clock minute, and healing when the offer to stop play is over, on total game
// seconds.
#include "FoulMatchFixture.h"

#include "core/simulation/fouls/InjuryProvider.h"
#include "core/util/Percent.h"

#include <gtest/gtest.h>

namespace {

// At the match scene's pace the hard injury lasts a clock minute; on a clock five times as fast it lasts the
// 200 clock seconds that make the 3 real seconds a player needs to stop play for it.
TEST(InjuryProvider, HealsWhenTheOfferIsOverEvenWhenATickSkipsTheSecond) {
    // A seed whose first draw takes the 2-in-101 chance.
    std::uint64_t seed = 0;
    for (;; ++seed) {
        Engine::Random::Seed(seed);
        if (Core::Percent::TakeChance(1)) break;
    }
    struct Case {
        float Pace;
        int HealsAt; // seconds into the period; hurt at 3:40
    };
    for (const Case& c : {Case{0.05f, 4 * 60 + 40}, Case{0.01f, 7 * 60}}) {
        SCOPED_TRACE(c.Pace);
        FoulMatchFixture f;
        f.m.Time->SecondsPerGameTime = c.Pace;
        Sim::InjuryProvider& injuries = *f.m.Injuries;
        Sim::Player* player = f.HomePlayer(2);
        f.SetClock(1, 3, 40);
        Engine::Random::Seed(seed);
        EXPECT_EQ(injuries.ProvideInjury(player), Sim::InjuryKind::Hard);
        EXPECT_EQ(injuries.ProvideInjury(f.AwayPlayer(0)), Sim::InjuryKind::None) << "one draw per clock minute";
        ASSERT_TRUE(injuries.AlreadyGeneratedInjury()) << "no injury drawn; change the seeds";
        player->Injury = Sim::InjuryKind::Hard;
        EXPECT_FLOAT_EQ(injuries.OfferLeft(player), 1.0f);
        f.SetClock(1, (c.HealsAt - 1) / 60, (c.HealsAt - 1) % 60);
        injuries.RestoreFromInjury();
        EXPECT_EQ(player->Injury, Sim::InjuryKind::Hard) << "not a second before the offer is over";
        EXPECT_GT(injuries.OfferLeft(player), 0.0f);
        EXPECT_LT(injuries.OfferLeft(player), 0.05f);
        f.SetClock(1, (c.HealsAt + 1) / 60, (c.HealsAt + 1) % 60); // the tick skipped the last second
        injuries.RestoreFromInjury();
        EXPECT_EQ(player->Injury, Sim::InjuryKind::Light);
        f.SetClock(2, 5, 0);
        EXPECT_EQ(injuries.ProvideInjury(f.AwayPlayer(1)), Sim::InjuryKind::None) << "one injury a match";
        player->Injury = Sim::InjuryKind::None; // substituted
        injuries.RestoreFromInjury();
        EXPECT_TRUE(injuries.InjuredPlayers().empty());
    }
}

} // namespace
