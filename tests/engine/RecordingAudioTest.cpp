#include "engine/RecordingAudio.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

// A long headless batch starts tens of thousands of clips: the counts stay exact and the voices that still
// sound keep sounding while the rest is let go.
TEST(RecordingAudioTest, KeepsCountsAndLiveVoicesOverThousandsOfPlays) {
    HeadlessRuntime rt;
    RecordingAudio& audio = rt.Headless().GetAudio();
    const int loop = audio.Play("Sounds/Crowd.wav", true, 1);
    const int first = audio.Play("Sounds/Whistle.wav", false, 1);
    rt.Step(60);
    int last = 0;
    for (int i = 0; i < 20000; ++i) {
        last = audio.Play(i % 2 ? "Sounds/Whistle.wav" : "Sounds/Click.wav", false, 1);
        if (i % 100 == 0) rt.Step();
    }
    EXPECT_EQ(audio.CountPlays("Whistle"), 10001);
    EXPECT_EQ(audio.CountPlays("Click"), 10000);
    EXPECT_EQ(audio.CountPlays("Sounds/"), 20002);
    EXPECT_EQ(audio.Plays().size(), RecordingAudio::RecentPlays);
    EXPECT_EQ(audio.Plays().back().file, "Sounds/Whistle.wav");
    EXPECT_TRUE(audio.IsPlaying(loop));
    EXPECT_TRUE(audio.IsPlaying(last));
    EXPECT_FALSE(audio.IsPlaying(first));
    audio.Clear();
    EXPECT_EQ(audio.CountPlays("Sounds/"), 0);
    EXPECT_TRUE(audio.Plays().empty());
}

} // namespace
