// Injuries: one a match, one draw per clock minute, and healing a clock minute later on total game seconds.
#include "FoulMatchFixture.h"

#include "core/simulation/fouls/InjuryProvider.h"
#include "core/util/Percent.h"

#include <gtest/gtest.h>

namespace {

TEST(InjuryProvider, HealsAMinuteLaterEvenWhenATickSkipsTheSecond) {
    FoulMatchFixture f;
    Sim::InjuryProvider& injuries = *f.m.Injuries;
    Sim::Player* player = f.HomePlayer(2);
    f.SetClock(1, 3, 40);
    // A seed whose first draw takes the 2-in-101 chance.
    std::uint64_t seed = 0;
    for (;; ++seed) {
        Engine::Random::Seed(seed);
        if (Core::Percent::TakeChance(1)) break;
    }
    int minute = 3;
    Engine::Random::Seed(seed);
    EXPECT_EQ(injuries.ProvideInjury(player), Sim::InjuryKind::Hard);
    EXPECT_EQ(injuries.ProvideInjury(f.AwayPlayer(0)), Sim::InjuryKind::None) << "one draw per clock minute";
    ASSERT_TRUE(injuries.AlreadyGeneratedInjury()) << "no injury drawn; change the seeds";
    player->Injury = Sim::InjuryKind::Hard;
    f.SetClock(1, minute + 1, 0);
    injuries.RestoreFromInjury();
    EXPECT_EQ(player->Injury, Sim::InjuryKind::Hard) << "not at the next full minute";
    f.SetClock(1, minute + 1, 41); // the tick skipped second 40
    injuries.RestoreFromInjury();
    EXPECT_EQ(player->Injury, Sim::InjuryKind::Light);
    f.SetClock(2, 5, 0);
    EXPECT_EQ(injuries.ProvideInjury(f.AwayPlayer(1)), Sim::InjuryKind::None) << "one injury a match";
    player->Injury = Sim::InjuryKind::None; // substituted
    injuries.RestoreFromInjury();
    EXPECT_TRUE(injuries.InjuredPlayers().empty());
}

} // namespace
