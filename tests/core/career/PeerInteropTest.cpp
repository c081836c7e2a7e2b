/*
 * Runs the peer program as a child process and compares its exit status and printed dump with
 * ours. Suite setup builds the program once into a folder of its own and leaves the result in
 * static strings: a reason to skip, a reason to fail, or the path of the executable. SetUp turns
 * these into a skipped, failed or running test. The cases then exchange files with the peer
 * through that folder, which suite teardown removes.
 */
#include "core/career/GameDataDump.h"
#include "core/career/GameDataSerializer.h"

#include "CareerSamples.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

// Checks both directions against the reference peer (Mono's BinaryFormatter): its files read into records that
// dump as it dumps them, and it reads what we write into the same values.
namespace {

using namespace CareerSamples;
namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string output;
};

// The status stays -1 when the pipe cannot be opened; otherwise it is what pclose returns, which
// is 0 only when the command exited with 0. Error output is merged in, so a failed assertion can
// print it.
Outcome Execute(const std::string& command) {
    Outcome run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.output.append(buffer.data(), n);
    run.status = pclose(pipe);
    return run;
}

bool OnPath(const char* tool) {
    return Execute(std::string("command -v ") + tool).status == 0;
}

class PeerInteropTest : public ::testing::Test {
protected:
    static inline std::string peer; // the built nrbf-peer.exe, empty when it could not be built
    static inline std::string skipWhy;
    static inline std::string failWhy;
    // Stays empty when the suite is skipped, and teardown then has nothing to remove.
    static inline fs::path work;

    static void SetUpTestSuite() {
        if (!OnPath("mono") || !OnPath("mcs")) {
            skipWhy = "mono is not installed (apt-get install -y --no-install-recommends mono-mcs mono-runtime); "
                      "the interop test with the reference peer is skipped";
            return;
        }
        // One folder per test process, since CTest runs the cases side by side.
        work = fs::path(COURTCALL_BINARY_DIR) / ("nrbf-peer-" + std::to_string(getpid()));
        fs::create_directories(work);
        Outcome build =
            Execute("sh '" + std::string(COURTCALL_SHARED_DIR) + "/nrbf/peer/build.sh' '" + work.string() + "'");
        if (build.status != 0) {
            failWhy = "building the peer failed: " + build.output;
            return;
        }
        peer = (work / "nrbf-peer.exe").string();
    }

    static void TearDownTestSuite() {
        std::error_code ignored;
        if (!work.empty()) fs::remove_all(work, ignored);
    }

    void SetUp() override {
        // The skip has to come first: peer is also empty when mono is missing, and the assertion
        // below would turn that into a failure.
        if (!skipWhy.empty()) GTEST_SKIP() << skipWhy;
        ASSERT_FALSE(peer.empty()) << failWhy;
        PinSampleYear();
    }
    // The override outlives the test object, so it is cleared here for whatever runs next in the
    // process.
    void TearDown() override { Engine::Clock::SetOverride(std::nullopt); }

    static Outcome Peer(const std::string& arguments) { return Execute("TZ=UTC mono '" + peer + "' " + arguments); }

    static std::string WriteTemp(const std::string& name, const std::string& bytes) {
        fs::path path = work / name;
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return path.string();
    }
};

TEST_F(PeerInteropTest, OurDumpOfThePeersFilesIsThePeers) {
    for (const char* kind : {"default", "rich"}) {
        std::string file = (work / (std::string("peer-") + kind + ".bin")).string();
        ASSERT_EQ(Peer(std::string("write-sample ") + kind + " '" + file + "'").status, 0);
        Outcome dump = Peer("dump '" + file + "'");
        ASSERT_EQ(dump.status, 0) << dump.output;
        // A fresh default career carries this year's season; the pinned clock only serves the stored samples.
        Engine::Clock::SetOverride(std::nullopt);
        EXPECT_EQ(Core::GameDataDump::Dump(*Core::GameDataSerializer::Read(ReadFile(file))), dump.output) << kind;
        PinSampleYear();
    }
}

TEST_F(PeerInteropTest, ThePeerReadsWhatWeWrite) {
    struct Case {
        const char* name;
        std::shared_ptr<Core::GameData> data;
        std::string expected;
    };
    const Case cases[] = {
        {"default", std::make_shared<Core::GameData>(), Sample("default.dump.txt")},
        {"rich built here", RichCareer(), Sample("rich.dump.txt")},
        {"rich read from the peer's file", Core::GameDataSerializer::Read(Sample("rich.bin")), Sample("rich.dump.txt")},
    };
    for (const auto& c : cases) {
        // Only the first letter of the name goes into the file name, so both rich cases use
        // ours-r.bin; the second overwrites it after the first is done with it.
        std::string file =
            WriteTemp(std::string("ours-") + c.name[0] + ".bin", Core::GameDataSerializer::Write(*c.data));
        Outcome dump = Peer("dump '" + file + "'");
        ASSERT_EQ(dump.status, 0) << c.name << ": " << dump.output;
        EXPECT_EQ(dump.output, c.expected) << c.name;
        // And the peer's own rewrite of our file reads back to the same record.
        std::string again = (work / "peer-again.bin").string();
        ASSERT_EQ(Peer("roundtrip '" + file + "' '" + again + "'").status, 0);
        EXPECT_EQ(Core::GameDataDump::Dump(*Core::GameDataSerializer::Read(ReadFile(again))), c.expected) << c.name;
    }
}

} // namespace
