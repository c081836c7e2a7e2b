/*
 * Reads each shipped sound clip as raw bytes and checks its WAV header at fixed offsets, then
 * scans the samples for loudness. The offsets hold only for a plain 44-byte header, so an extra
 * chunk before the samples fails the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Builds the number from its highest byte down: 44 AC 00 00 in hex becomes 0xAC44, which is 44100.
// It doesn't check bounds, so the caller must know that the bytes exist.
uint32_t Le(const std::vector<unsigned char>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[at + static_cast<size_t>(i)];
    return v;
}

// Every clip is a small, audible 16-bit mono 44.1 kHz PCM WAV with one fmt and one data chunk.
TEST(SoundAssetsTest, EveryClipIsASmallMonoPcmWav) {
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(COURTCALL_SOURCE_DIR "/assets/Sounds"))) {
        if (!entry.is_regular_file()) continue;
        std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        ASSERT_EQ(entry.path().extension(), ".wav");
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
        // This has to stop the test, because the header reads below reach up to byte 43.
        ASSERT_GE(b.size(), 44u);
        EXPECT_LT(b.size(), 200u * 1024);
        EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
        EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
        EXPECT_EQ(Le(b, 20, 2), 1u) << "PCM";
        EXPECT_EQ(Le(b, 22, 2), 1u) << "mono";
        EXPECT_EQ(Le(b, 24, 4), 44100u);
        EXPECT_EQ(Le(b, 34, 2), 16u);
        EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
        ASSERT_EQ(Le(b, 40, 4), b.size() - 44);
        int peak = 0;
        // Widening to int before abs lets -32768 become 32768, which then counts as clipped.
        for (size_t i = 44; i + 1 < b.size(); i += 2)
            peak = std::max(peak, std::abs(static_cast<int>(static_cast<int16_t>(Le(b, i, 2)))));
        EXPECT_GT(peak, 3000) << "silent clip";
        EXPECT_LT(peak, 32767) << "clipped";
        ++checked;
    }
    EXPECT_GE(checked, 20);
}

} // namespace
