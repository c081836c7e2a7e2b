/*
 * Checks how files are kept in the data folder: atomic writes with a backup, guarded reads, the
 * folder's lock, the picture cache, preferences and log rotation. The tests work on real files in
 * the headless runtime's data folder, so a HeadlessRuntime comes first in each of them. The lock
 * decides who may change the folder: once it is found taken, writes, removals and pruning do
 * nothing until the folder is set again. Faults and foreign locks are made by the tests
 * themselves, through an injector and flock.
 */
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/RasterCache.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Engine;

namespace {

using Step = FileSystem::WriteStep;

class AtomicWriteTest : public ::testing::TestWithParam<Step> {
protected:
    HeadlessRuntime rt;
    // The injector is set through a static function and would go on failing writes in later tests.
    void TearDown() override { FileSystem::SetFaultInjector(nullptr); }
};

TEST_P(AtomicWriteTest, AFailureAtAnyStepLeavesTheOldFileIntact) {
    ASSERT_TRUE(FileSystem::WriteAtomic("save", "old career"));
    // The third write moves this text into save.bak, so the test starts with "old career" in the
    // file and "older backup" beside it.
    ASSERT_TRUE(FileSystem::WriteAtomic("save", "older backup"));
    ASSERT_TRUE(FileSystem::WriteAtomic("save", "old career", "save.bak"));
    Step failing = GetParam();
    // Set only now, so that the three writes above go through. Returning true makes that step
    // fail.
    FileSystem::SetFaultInjector([failing](Step s) { return s == failing; });
    LogCapture capture;
    bool ok = FileSystem::WriteAtomic("save", "new career, much longer than the old one", "save.bak");
    // After the rename only the folder's durability is in doubt; without a copy the old file itself is the backup.
    const bool saved = failing == Step::SyncDir || failing == Step::Copy;
    EXPECT_EQ(ok, saved);
    EXPECT_EQ(*FileSystem::Read("save"), saved ? "new career, much longer than the old one" : "old career");
    // The backup is replaced just before the rename, so a failed rename leaves the old text in
    // both files. A failure at an earlier step, or at the backup itself, leaves the older backup.
    const bool backedUp = saved || failing == Step::Rename;
    EXPECT_EQ(*FileSystem::Read("save.bak"), backedUp ? "old career" : "older backup");
    if (failing == Step::SyncDir) {
        EXPECT_TRUE(capture.ContainsError("Saved ")) << "saved, and the doubt logged";
    }
    // Every failing step must leave a trace in the log, even one after which the write counts as
    // done.
    EXPECT_FALSE(capture.Lines().empty());
    // Whatever the step, no temporary file may stay behind.
    for (const auto& entry : std::filesystem::directory_iterator(FileSystem::DataDir()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Steps, AtomicWriteTest,
                         ::testing::Values(Step::Open, Step::Write, Step::Flush, Step::Sync, Step::Copy, Step::Backup,
                                           Step::Rename, Step::SyncDir));

TEST(FileSystemTest, ABackupKeepsThePreviousVersion) {
    HeadlessRuntime rt;
    ASSERT_TRUE(FileSystem::WriteAtomic("save", "first", "save.bak"));
    // There was no earlier version to keep, so the first write makes no backup.
    EXPECT_FALSE(FileSystem::Exists("save.bak"));
    ASSERT_TRUE(FileSystem::WriteAtomic("save", "second", "save.bak"));
    EXPECT_EQ(*FileSystem::Read("save"), "second");
    EXPECT_EQ(*FileSystem::Read("save.bak"), "first");
    // A copy, not a link: the two files are separate.
    EXPECT_EQ(std::filesystem::hard_link_count(FileSystem::PathOf("save")), 1u);
}

// What is not a regular file is refused at once (a FIFO would block, a device never ends), and so is a file over
// the limit, without reading it.
TEST(FileSystemTest, ReadsRefuseWhatIsNotAFileOrTooLarge) {
    HeadlessRuntime rt;
    namespace fs = std::filesystem;
    ASSERT_EQ(::mkfifo(FileSystem::PathOf("fifo").c_str(), 0644), 0);
    fs::create_directory(FileSystem::PathOf("folder"));
    ASSERT_TRUE(FileSystem::WriteAtomic("big", std::string(5000, 'x')));
    struct Case {
        std::string path;
        std::size_t limit;
        FileSystem::ReadError error;
    };
    // The limit is inclusive: the file of 5000 bytes is read with a limit of 5000 and refused with
    // 4999.
    const Case cases[] = {
        {FileSystem::PathOf("fifo"), 100, FileSystem::ReadError::NotAFile},
        {FileSystem::PathOf("folder"), 100, FileSystem::ReadError::NotAFile},
        {"/dev/zero", 100, FileSystem::ReadError::NotAFile},
        {FileSystem::PathOf("big"), 4999, FileSystem::ReadError::TooLarge},
        {FileSystem::PathOf("big"), 5000, FileSystem::ReadError::None},
        {FileSystem::PathOf("none"), 100, FileSystem::ReadError::Missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto read = FileSystem::ReadChecked(c.path, c.limit);
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(read.bytes.has_value(), c.error == FileSystem::ReadError::None);
    }
}

TEST(FileSystemTest, ASecondHolderOfTheFolderWritesNothing) {
    HeadlessRuntime rt;
    ASSERT_TRUE(FileSystem::WriteAtomic("save", "mine"));
    // Another process's lock, as flock sees it: another open file description.
    int other = ::open(FileSystem::PathOf(FileSystem::LockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    // Succeeds only because this process has not locked the folder yet; the write above did not
    // take the lock.
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    LogCapture capture;
    EXPECT_FALSE(FileSystem::LockDataDir());
    // After the failed lock attempt writes and removals are refused, while reading still works.
    EXPECT_FALSE(FileSystem::WriteAtomic("save", "theirs"));
    EXPECT_FALSE(FileSystem::Remove("save"));
    EXPECT_EQ(*FileSystem::Read("save"), "mine");
    EXPECT_TRUE(capture.ContainsError("in use by another process"));
    ::close(other);

    // Setting the same folder again clears the refusal, and with the other descriptor closed the
    // lock can be taken.
    FileSystem::SetDataDir(FileSystem::DataDir());
    EXPECT_TRUE(FileSystem::LockDataDir());
    EXPECT_TRUE(FileSystem::WriteAtomic("save", "mine again"));
}

TEST(FileSystemTest, UnfinishedWritesAreRemovedAtStart) {
    HeadlessRuntime rt;
    // A temporary is known by ".tmp" inside its name, after the name of the file or of its backup.
    for (const char* name : {"qmk_save_2_0.tmp123_4", "qmk_save_2_0.bak.tmp99", "preferences.txt.tmp7_1"})
        ASSERT_TRUE(FileSystem::WriteAtomic(name, "torn"));
    ASSERT_TRUE(FileSystem::WriteAtomic("qmk_save_2_0", "whole"));
    // Leaves the lock file in the folder, the second of the two entries counted at the end.
    ASSERT_TRUE(FileSystem::LockDataDir());
    EXPECT_EQ(FileSystem::RemoveStaleTemporaries(), 3);
    EXPECT_TRUE(FileSystem::Exists("qmk_save_2_0"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FileSystem::DataDir()), {}), 2) << "save and lock";
}

TEST(RasterCacheTest, PruningDropsTheLeastRecentlyUsedPicturesToTheBudget) {
    HeadlessRuntime rt;
    namespace fs = std::filesystem;
    const fs::path folder = FileSystem::PathOf(RasterCache::Folder);
    fs::create_directories(folder);
    const auto now = fs::file_time_type::clock::now();
    // Four pictures of 100 bytes, used an hour apart; "d" is the oldest but is drawn again now.
    int age = 0;
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
        std::ofstream(folder / name) << std::string(100, 'x');
        // The stream above is a temporary and is closed by now; a later flush would overwrite the
        // time set here. The pictures get ages of 1 to 4 hours, "a" being the newest.
        fs::last_write_time(folder / name, now - std::chrono::hours(++age));
    }
    std::ofstream(folder / "e.png.tmp") << "torn";
    RasterCache::Touch((folder / "d.png").string());
    ASSERT_TRUE(FileSystem::LockDataDir());

    // 400 bytes are over the budget of 250. "d" has just been touched, so "c" at 3 hours goes
    // first, leaving 300, then "b", leaving 200.
    EXPECT_EQ(RasterCache::Prune(250), 3) << "the torn write, then c and b";
    EXPECT_TRUE(fs::exists(folder / "a.png"));
    EXPECT_TRUE(fs::exists(folder / "d.png"));
    EXPECT_FALSE(fs::exists(folder / "b.png"));
    EXPECT_FALSE(fs::exists(folder / "c.png"));
    EXPECT_EQ(RasterCache::Prune(250), 0) << "within the budget";

    // A process that found the folder locked leaves the cache to the one drawing from it.
    int other = ::open(FileSystem::PathOf(FileSystem::LockFileName).c_str(), O_RDWR);
    // Lets go of the lock taken above; otherwise the flock on the next line would fail.
    FileSystem::SetDataDir(FileSystem::DataDir());
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(FileSystem::LockDataDir());
    // A budget of 0 would drop each picture if this process held the folder.
    EXPECT_EQ(RasterCache::Prune(0), 0);
    EXPECT_TRUE(fs::exists(folder / "a.png"));
    ::close(other);
}

TEST(RasterCacheTest, TheFirstFrameListNamesOnlyTheFoldersOwnPicturesAndOutlivesPruning) {
    HeadlessRuntime rt;
    namespace fs = std::filesystem;
    const fs::path folder = FileSystem::PathOf(RasterCache::Folder);
    EXPECT_TRUE(RasterCache::FirstFramePictures(FileSystem::DataDir()).empty()) << "no list yet";
    RasterCache::SetFirstFramePictures({(folder / "a.png").string(), (folder / "b.png").string()});
    // Paths come back whole and in the order given, although neither picture exists on disk.
    EXPECT_EQ(RasterCache::FirstFramePictures(FileSystem::DataDir()),
              (std::vector<std::string>{(folder / "a.png").string(), (folder / "b.png").string()}));

    // A list edited on disk cannot send the decoder out of the folder.
    std::ofstream(folder / RasterCache::FirstFrameList) << "../../save\n/etc/passwd\n\nc.png";
    // The two entries with a path in them and the empty line are dropped; the last name counts
    // even without a line break after it.
    EXPECT_EQ(RasterCache::FirstFramePictures(FileSystem::DataDir()),
              std::vector<std::string>{(folder / "c.png").string()});

    ASSERT_TRUE(FileSystem::LockDataDir());
    // The list lies in the cache folder but is neither pruned nor counted as a picture.
    EXPECT_EQ(RasterCache::Prune(0), 0);
    EXPECT_TRUE(fs::exists(folder / RasterCache::FirstFrameList));
}

TEST(PreferencesTest, ValuesSurviveAReloadWithLineBreaksAndCyrillic) {
    HeadlessRuntime rt;
    // Holds line breaks, a tab and a backslash, which must not be mistaken for the store's own
    // marks when it is read back.
    Preferences::SetString("Logs", "line one\n\n[Save Data] Ошибка\ttab \\ slash");
    Preferences::SetInt("PlayerNumber", 7);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetString("Logs"), "line one\n\n[Save Data] Ошибка\ttab \\ slash");
    EXPECT_EQ(Preferences::GetInt("PlayerNumber"), 7);
    // Text that is not a number gives the caller's default, just as a missing key does.
    EXPECT_EQ(Preferences::GetInt("Logs", -1), -1);
    EXPECT_EQ(Preferences::GetString("Missing", "none"), "none");
    Preferences::DeleteKey("PlayerNumber");
    EXPECT_FALSE(Preferences::HasKey("PlayerNumber"));
}

} // namespace

namespace {

TEST(LogFileTest, TheLogRotatesAtItsBound) {
    HeadlessRuntime rt;
    const std::string path = FileSystem::PathOf("courtcall.log");
    {
        // The block closes the stream, so all the bytes are on disk before SetFile looks at the
        // size.
        std::ofstream old(path);
        old << std::string(Log::MaxFileBytes + 10, 'x');
    }
    Log::SetFile(path);
    EXPECT_EQ(std::filesystem::file_size(path + ".1"), Log::MaxFileBytes + 10) << "rotated at start";
    const std::string line(1000, 'y');
    // Writes three times the bound, so the log has to rotate while in use and not just at the
    // start.
    for (std::uintmax_t written = 0; written < 3 * Log::MaxFileBytes; written += line.size())
        Log::Info(line);
    // A file may pass the bound by the line that crosses it, but not by a second one.
    EXPECT_LE(std::filesystem::file_size(path), Log::MaxFileBytes + line.size() + 16);
    EXPECT_LE(std::filesystem::file_size(path + ".1"), Log::MaxFileBytes + line.size() + 16);
    Log::SetFile("");
}

} // namespace
