#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Engine;

namespace {

using Step = FileSystem::WriteStep;

class AtomicWriteTest : public ::testing::TestWithParam<Step> {
protected:
    HeadlessRuntime rt;
    void TearDown() override { FileSystem::SetFaultInjector(nullptr); }
};

TEST_P(AtomicWriteTest, AFailureAtAnyStepLeavesTheOldFileIntact) {
    ASSERT_TRUE(FileSystem::WriteAtomic("save", "old career"));
    ASSERT_TRUE(FileSystem::WriteAtomic("save", "older backup"));
    ASSERT_TRUE(FileSystem::WriteAtomic("save", "old career", "save.bak"));
    Step failing = GetParam();
    FileSystem::SetFaultInjector([failing](Step s) { return s == failing; });
    LogCapture capture;
    bool ok = FileSystem::WriteAtomic("save", "new career, much longer than the old one", "save.bak");
    EXPECT_FALSE(ok);
    if (failing == Step::SyncDir) {
        // The rename has happened; only the folder's durability is in doubt.
        EXPECT_EQ(*FileSystem::Read("save"), "new career, much longer than the old one");
    } else {
        EXPECT_EQ(*FileSystem::Read("save"), "old career");
    }
    EXPECT_FALSE(capture.Lines().empty());
    for (const auto& entry : std::filesystem::directory_iterator(FileSystem::DataDir()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Steps, AtomicWriteTest,
                         ::testing::Values(Step::Open, Step::Write, Step::Flush, Step::Sync, Step::Link, Step::Rename,
                                           Step::SyncDir));

TEST(FileSystemTest, ABackupKeepsThePreviousVersion) {
    HeadlessRuntime rt;
    ASSERT_TRUE(FileSystem::WriteAtomic("save", "first", "save.bak"));
    EXPECT_FALSE(FileSystem::Exists("save.bak"));
    ASSERT_TRUE(FileSystem::WriteAtomic("save", "second", "save.bak"));
    EXPECT_EQ(*FileSystem::Read("save"), "second");
    EXPECT_EQ(*FileSystem::Read("save.bak"), "first");
}

TEST(PreferencesTest, ValuesSurviveAReloadWithLineBreaksAndCyrillic) {
    HeadlessRuntime rt;
    Preferences::SetString("Logs", "line one\n\n[Save Data] Ошибка\ttab \\ slash");
    Preferences::SetInt("PlayerNumber", 7);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("Logs"), "line one\n\n[Save Data] Ошибка\ttab \\ slash");
    EXPECT_EQ(Preferences::GetInt("PlayerNumber"), 7);
    EXPECT_EQ(Preferences::GetInt("Logs", -1), -1);
    EXPECT_EQ(Preferences::GetString("Missing", "none"), "none");
    Preferences::DeleteKey("PlayerNumber");
    EXPECT_FALSE(Preferences::HasKey("PlayerNumber"));
}

} // namespace
