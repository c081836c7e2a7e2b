#include "tools/sim/MatchRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Seeded matches whose JSON summaries are kept in tests/tools/golden: a change that alters play fails here
// and is taken in deliberately by running this test with COURTCALL_UPDATE_GOLDEN=1 and reviewing the diff.
struct Golden {
    const char* file;
    std::uint64_t seed;
    Core::GameType type;
};

const Golden Matches[] = {
    {"street-7.json", 7, Core::GameType::Street},
    {"division1-12.json", 12, Core::GameType::Division1},
    {"worldcup-2024.json", 2024, Core::GameType::WorldCup},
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
    std::string json = Sim::ToJson(Sim::RunMatch(options)) + "\n";
    if (std::getenv("COURTCALL_UPDATE_GOLDEN")) {
        std::ofstream(Path(golden.file)) << json;
        GTEST_SKIP() << "rewrote " << golden.file;
    }
    EXPECT_EQ(json, Read(Path(golden.file))) << "play changed; if that is meant, run with COURTCALL_UPDATE_GOLDEN=1";
}

INSTANTIATE_TEST_SUITE_P(Seeds, GoldenMatch, ::testing::ValuesIn(Matches), [](const auto& info) {
    return std::string(info.param.file).substr(0, std::string(info.param.file).find('-')) +
           std::to_string(info.param.seed);
});

TEST(Match, TheSameSeedPlaysTheSameMatchAndAnotherSeedAnother) {
    Sim::MatchOptions options;
    options.Seed = 31;
    std::string first = Sim::ToJson(Sim::RunMatch(options));
    EXPECT_EQ(Sim::ToJson(Sim::RunMatch(options)), first);
    options.Seed = 32;
    EXPECT_NE(Sim::ToJson(Sim::RunMatch(options)), first);
}

} // namespace
