// The injury and back-court offers: a clock minute, stretched on a fast clock to the real seconds a player needs.
#include "core/simulation/fouls/CallOffer.h"
#include "core/simulation/GameTime.h"

#include <gtest/gtest.h>

namespace {

namespace Sim = Core::Simulation;

TEST(CallOffer, LastsAClockMinuteAndNeverLessThanThreeRealSeconds) {
    struct Case {
        float Pace;
        int ClockSeconds;
    };
    // 0.05 is the match scene's pace (a clock minute is 4.5 s); 0.01 the default one of a bare match.
    for (const Case& c : {Case{0.1f, 60}, Case{0.05f, 60}, Case{1.0f / 30, 60}, Case{0.02f, 100}, Case{0.01f, 200},
                          Case{0.001f, 2000}}) {
        SCOPED_TRACE(c.Pace);
        Sim::GameTime time;
        time.SecondsPerGameTime = c.Pace;
        const int length = Sim::CallOffer::ClockSeconds(&time);
        EXPECT_EQ(length, c.ClockSeconds);
        EXPECT_GE(length * time.RealSecondsPerGameSecond(), Sim::CallOffer::MinRealSeconds - 1e-5);
    }
    EXPECT_EQ(Sim::CallOffer::ClockSeconds(nullptr), 60);
}

TEST(CallOffer, WhatIsLeftRunsFromOneToZero) {
    EXPECT_FLOAT_EQ(Sim::CallOffer::Left(100, 100, 60), 1.0f);
    EXPECT_FLOAT_EQ(Sim::CallOffer::Left(100, 130, 60), 0.5f);
    EXPECT_FLOAT_EQ(Sim::CallOffer::Left(100, 160, 60), 0.0f);
    EXPECT_FLOAT_EQ(Sim::CallOffer::Left(100, 400, 60), 0.0f) << "never below zero";
    EXPECT_FLOAT_EQ(Sim::CallOffer::Left(100, 130, 0), 0.0f);
}

} // namespace
