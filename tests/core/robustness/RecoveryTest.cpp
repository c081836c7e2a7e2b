#include "RobustnessFixture.h"

#include <cerrno>
#include <fstream>
#include <sys/stat.h>

namespace {

using Engine::FileSystem::WriteStep;
namespace fs = std::filesystem;

class RecoveryTest : public RobustnessFixture {
protected:
    // A career with two saves behind it, so that the backup is a career too; returns the backup's bytes.
    std::string TwoSaves() {
        PlayedCareer(2);
        EXPECT_TRUE(PlayMatch());
        return Get(Backup);
    }
    std::string SavePath() const { return (fs::path(dataDir) / Save).string(); }
};

// Whatever stands in the save's place, a whole backup is the career, written back as the save; the backup itself is
// untouched, so two more saves of the recovered career still leave a career as the backup.
TEST_F(RecoveryTest, WhateverStandsInTheSavesPlaceTheBackupIsTheCareer) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> damage;
        bool keptAside; // the damaged thing is found as the unreadable copy
    };
    const Case cases[] = {
        {"no save", [](const std::string& path) { fs::remove(path); }, false},
        {"a folder", [](const std::string& path) { fs::remove(path), fs::create_directory(path); }, true},
        {"a FIFO", [](const std::string& path) { fs::remove(path), ::mkfifo(path.c_str(), 0644); }, true},
        {"a torn file", [](const std::string&) { Put(Save, "torn"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dataDir);
        const std::string previous = TwoSaves();
        c.damage(SavePath());
        Start();
        EXPECT_EQ(Difference(Dump(), DumpOf(previous)), "");
        EXPECT_TRUE(store->Exist()) << "the menu offers the recovered career";
        EXPECT_TRUE(Get(Save) == previous);
        EXPECT_TRUE(Get(Backup) == previous);
        EXPECT_EQ(fs::exists(fs::path(dataDir) / Unreadable), c.keptAside);
        ASSERT_TRUE(store->Save());
        ASSERT_TRUE(store->Save());
        EXPECT_FALSE(DumpOf(Get(Backup)).empty());
        EXPECT_FALSE(Data().IsDefault());
    }
}

// A failure at any step of writing the recovered save back (a kill there leaves the same files) loses nothing: the
// next start finds the career again.
TEST_F(RecoveryTest, AFailureWhileWritingTheRecoveredSaveBackLosesNothing) {
    for (WriteStep step : {WriteStep::Open, WriteStep::Write, WriteStep::Sync, WriteStep::Copy, WriteStep::Backup,
                           WriteStep::Rename, WriteStep::SyncDir}) {
        SCOPED_TRACE(static_cast<int>(step));
        fs::remove_all(dataDir);
        const std::string previous = TwoSaves();
        Put(Save, "torn");
        Engine::FileSystem::SetFaultInjector([step](WriteStep at) { return at == step; });
        Start();
        Engine::FileSystem::SetFaultInjector(nullptr);
        EXPECT_EQ(Difference(Dump(), DumpOf(previous)), "");
        Start();
        EXPECT_EQ(Difference(Dump(), DumpOf(previous)), "");
        EXPECT_TRUE(store->Exist());
    }
}

// A save that cannot be read for the moment is tried again and never moved aside or counted as damaged.
TEST_F(RecoveryTest, ATransientReadErrorKeepsTheSave) {
    const std::string current = PlayedCareer(2);
    ASSERT_TRUE(PlayMatch());
    const std::string saved = Get(Save), previous = Get(Backup);
    const std::string savePath = SavePath();

    int failures = 1;
    Engine::FileSystem::SetReadFaultInjector(
        [&](const std::string& path) { return path == savePath && failures-- > 0 ? EACCES : 0; });
    Start();
    EXPECT_EQ(Difference(Dump(), DumpOf(saved)), "") << "one refused read is tried again";

    Engine::FileSystem::SetReadFaultInjector([&](const std::string& path) { return path == savePath ? EACCES : 0; });
    Core::Logs::LogsManager::ResetLogs();
    Start();
    Engine::FileSystem::SetReadFaultInjector(nullptr);
    EXPECT_EQ(Difference(Dump(), DumpOf(previous)), "") << "meanwhile the backup is played";
    EXPECT_FALSE(Has(Unreadable));
    EXPECT_TRUE(Get(Save) == saved) << "the save stays where it is";
    EXPECT_FALSE(Reported("Load Data"));
    Start();
    EXPECT_EQ(Difference(Dump(), DumpOf(saved)), "") << "and loads once it can be read";
    (void)current;
}

// A save far larger than any career is refused without being read into memory, and the backup taken.
TEST_F(RecoveryTest, AHugeSaveIsDamagedNotRead) {
    const std::string previous = TwoSaves();
    {
        std::ofstream out(SavePath(), std::ios::binary | std::ios::trunc);
        out.seekp(std::streamoff(Core::GameDataController::MaxSaveBytes) + 1);
        out.put('x');
    }
    Start();
    EXPECT_TRUE(log.ContainsError("larger than"));
    EXPECT_EQ(Difference(Dump(), DumpOf(previous)), "");
    EXPECT_TRUE(Get(Save) == previous);
}

} // namespace
