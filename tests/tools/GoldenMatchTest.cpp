#include "tools/sim/MatchRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Seeded matches whose JSON summaries are kept in tests/tools/golden: a change that alters play fails here
// and is taken in deliberately by running this test with COURTCALL_UPDATE_GOLDEN=1 and reviewing the diff.
struct Golden {
    const char* file;
    std::uint64_t seed;
    Core::GameType type;
    const char* referee = "ignore";
};

const Golden Matches[] = {
    {"street-7.json", 7, Core::GameType::Street},
    {"division1-12.json", 12, Core::GameType::Division1},
    {"worldcup-2024.json", 2024, Core::GameType::WorldCup},
    {"division2-5-perfect.json", 5, Core::GameType::Division2, "perfect"},
};

std::string Path(const char* file) {
    return std::string(COURTCALL_SOURCE_DIR) + "/tests/tools/golden/" + file;
}

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class GoldenMatch : public ::testing::TestWithParam<Golden> {};

TEST_P(GoldenMatch, PlaysAsRecorded) {
    const Golden& golden = GetParam();
    Sim::MatchOptions options;
    options.Seed = golden.seed;
    options.Type = golden.type;
    options.Referee = golden.referee;
    std::string json = Sim::ToJson(Sim::RunMatch(options)) + "\n";
    if (std::getenv("COURTCALL_UPDATE_GOLDEN")) {
        std::ofstream(Path(golden.file)) << json;
        GTEST_SKIP() << "rewrote " << golden.file;
    }
    EXPECT_EQ(json, Read(Path(golden.file))) << "play changed; if that is meant, run with COURTCALL_UPDATE_GOLDEN=1";
}

// Test names from the file names: "division2-5-perfect.json" gives "division2_5_perfect".
INSTANTIATE_TEST_SUITE_P(Seeds, GoldenMatch, ::testing::ValuesIn(Matches), [](const auto& info) {
    std::string name(info.param.file);
    name = name.substr(0, name.find('.'));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

TEST(Match, TheSameSeedPlaysTheSameMatchAndAnotherSeedAnother) {
    Sim::MatchOptions options;
    options.Seed = 31;
    std::string first = Sim::ToJson(Sim::RunMatch(options));
    EXPECT_EQ(Sim::ToJson(Sim::RunMatch(options)), first);
    options.Seed = 32;
    EXPECT_NE(Sim::ToJson(Sim::RunMatch(options)), first);
}

// A batch plays its matches one after another on one runtime; each plays as it would alone.
TEST(Match, AMatchPlaysTheSameInABatchAsAlone) {
    std::vector<Sim::MatchOptions> matches;
    for (std::uint64_t seed = 40; seed < 46; ++seed) {
        Sim::MatchOptions options;
        options.Seed = seed;
        options.Type = seed % 2 ? Core::GameType::Division3 : Core::GameType::Street;
        matches.push_back(options);
    }
    std::vector<std::string> inBatch;
    {
        Sim::MatchHost host;
        for (const Sim::MatchOptions& options : matches)
            inBatch.push_back(Sim::ToJson(host.Run(options)));
    }
    for (std::size_t i = 0; i < matches.size(); ++i)
        EXPECT_EQ(inBatch[i], Sim::ToJson(Sim::RunMatch(matches[i]))) << "seed " << matches[i].Seed;
}

} // namespace
