#include "AiFixture.h"

#include "engine/Time.h"

#include <gtest/gtest.h>

namespace {

bool HoldsOrReleased(const Sim::Player* player) {
    return player->HasPossession() || player->IsTransitionPossession;
}

int BallHolders(const AiFixture& f) {
    int holders = 0;
    for (int i = 0; i < 5; ++i)
        holders += int(HoldsOrReleased(f.HomePlayer(i))) + int(HoldsOrReleased(f.AwayPlayer(i)));
    return holders;
}

struct StepRecord {
    int frame = 0;
    const Sim::Team* first = nullptr;
    const Sim::Player* carrier = nullptr;
    std::vector<Offered> events;
};

// Whole matches with the team AI and every foul situation left untapped, looked at step by step: the team with the ball
// (the away team when the ball is loose) offers all its events before the other team, its carrier's last;
// and every step starts with exactly one player holding the ball or having it in the air.
TEST(MatchPlay, TheTeamWithTheBallActsFirstWithItsCarrierLastAndOnePlayerHasTheBall) {
    for (std::uint64_t seed : {3u, 8u, 21u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        AiFixture f(seed, false);
        std::vector<StepRecord> steps;
        const Sim::Team* firstTeam = nullptr;
        const Sim::Player* carrier = nullptr;
        f.m.Processor->EventObserver = [&](const Sim::GameEvent& event) {
            int frame = int(Engine::Time::FrameCount());
            if (steps.empty() || steps.back().frame != frame) steps.push_back({frame, firstTeam, carrier, {}});
            f.Record(event);
            steps.back().events.push_back(f.offered.back());
        };
        f.rt.Step();
        f.m.Driver->StartGame();
        int badStarts = 0;
        int frames = 0;
        for (; frames < 20000 && !f.m.End->IsGameEndOverviewShown(); ++frames) {
            f.rt.Step();
            if (f.m.Driver->IsHalfTimePending()) f.m.Driver->CloseHalfTimeOverlay();
            // What the next frame's step starts from: nothing changes hands between here and then.
            firstTeam = f.m.Home->HasPossession() ? f.m.Home : f.m.Away;
            carrier = firstTeam->GetPlayerWithBall();
            bool idle = true;
            for (const auto& entry : f.m.Processor->ProcessingEvents())
                idle = idle && (entry.event->IsCompleted() || entry.event->IsCancelled());
            if (f.m.Status->IsRunning() && idle && BallHolders(f) != 1) ++badStarts;
        }
        ASSERT_TRUE(f.m.End->IsGameEndOverviewShown());
        EXPECT_EQ(badStarts, 0);
        EXPECT_GT(steps.size(), 100u);

        int carrierEvents = 0;
        for (const StepRecord& step : steps) {
            SCOPED_TRACE("frame " + std::to_string(step.frame));
            bool otherTeamStarted = false;
            bool carrierActed = false;
            for (const Offered& o : step.events) {
                // A foul situation names its players in its own way; the moves, passes, shots and steals place it.
                if (o.kind == "Foul") continue;
                ASSERT_NE(o.player, nullptr) << o.kind;
                bool first = o.player->Team == step.first;
                EXPECT_FALSE(first && otherTeamStarted) << "the team with the ball acts first";
                EXPECT_FALSE(first && carrierActed) << "its carrier acts last";
                otherTeamStarted = otherTeamStarted || !first;
                if (o.player == step.carrier) {
                    carrierActed = true;
                    ++carrierEvents;
                }
            }
        }
        EXPECT_GT(carrierEvents, 50);
    }
}

} // namespace
