/*
 * Exercises the career store against real files in a temporary folder, with a headless runtime in
 * place of the game. A test usually puts bytes into the folder, starts a scene that holds the
 * store and the fixer, and then looks at the loaded record, the files left behind and the captured
 * log. The folder outlives a restart of the runtime, which is how a test plays several runs of the
 * game in a row. Fault injection makes chosen steps of a save fail. The clock override, the fault
 * injector and the collected reports live outside the fixture, so tests reset them themselves.
 */
#include "core/career/GameDataController.h"
#include "core/career/GameDataDump.h"
#include "core/career/GameDataSerializer.h"
#include "core/career/life/GameDataFixer.h"
#include "core/logs/LogsManager.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessPlatform.h"

#include "CareerSamples.h"
#include "nrbf/Writer.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace Core;
using Engine::FileSystem::WriteStep;
namespace fs = std::filesystem;

constexpr const char* Save = GameDataController::SaveFileName;
constexpr const char* Backup = GameDataController::BackupFileName;
constexpr const char* Unreadable = GameDataController::UnreadableFileName;

// Gives the bytes of an otherwise default career with the given name. The name alone makes the
// record count as non-default. Tests also compare files with a second call, which relies on equal
// records being written as equal bytes.
std::string Named(const std::string& name) {
    auto data = std::make_shared<GameData>();
    data->Player->Name = name;
    return GameDataSerializer::Write(*data);
}

std::string NameIn(const GameDataController& store) {
    return store.Data && store.Data->Player && store.Data->Player->Name ? *store.Data->Player->Name : "<none>";
}

class GameDataControllerTest : public ::testing::Test {
protected:
    // Stays the same through Restart, so a save written in one run is there for the next.
    std::string dataDir;
    std::unique_ptr<Engine::HeadlessRuntime> runtime;
    // Captures from construction to the end of the test, across restarts. A test that runs several
    // cases has to clear it, or a message of an earlier case would satisfy a later check.
    Engine::LogCapture log;

    void SetUp() override {
        // mkdtemp demands that the template end in XXXXXX and writes the chosen name over those
        // characters, hence the writable buffer from data().
        std::string pattern = (fs::temp_directory_path() / "courtcall-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dataDir = pattern;
        Restart();
    }
    void TearDown() override {
        // The runtime goes first, while its data folder still exists. The injector is cleared too,
        // so that a test that stopped early cannot make writes fail in the next one.
        runtime.reset();
        Engine::FileSystem::SetFaultInjector(nullptr);
        fs::remove_all(dataDir);
    }

    // A new run of the game on the same data folder: the store is a singleton for the whole run.
    void Restart() {
        // The explicit reset matters: with the assignment alone, the new runtime would be built
        // before the old one was destroyed, and two would exist for a moment.
        runtime.reset();
        runtime = std::make_unique<Engine::HeadlessRuntime>(Engine::HeadlessRuntime::Options{dataDir});
    }

    // Starts the game anew with a scene holding the store (created first) and the fixer; the store has loaded
    // when this returns.
    GameDataController* StartScene(bool forceNew = false) {
        // Store pointers from before this call belong to the previous run and must not be used
        // afterwards.
        Restart();
        return LoadScene(forceNew);
    }
    GameDataController* LoadScene(bool forceNew = false) {
        // Filled in by the scene builder below, which has run by the time LoadSceneNow returns.
        GameDataController* store = nullptr;
        runtime->LoadSceneNow("Game", [&](Engine::Scene& scene) {
            store = scene.Root()->AddChild("Store")->AddComponent<GameDataController>();
            // Set after the component is added, so it takes effect because the store loads later
            // than this line but still within LoadSceneNow.
            store->ForceCreateNewData = forceNew;
            scene.Root()->AddChild("Fixer")->AddComponent<GameDataFixer>();
        });
        return store;
    }
    static void Put(const std::string& name, const std::string& bytes) {
        // A failed ASSERT leaves only this helper; the test itself goes on with the file missing.
        ASSERT_TRUE(Engine::FileSystem::WriteAtomic(name, bytes));
    }
    // The "<missing>" marker tells an absent file from an empty one, which reads as "".
    static std::string Get(const std::string& name) { return Engine::FileSystem::Read(name).value_or("<missing>"); }
    static bool Has(const std::string& name) { return Engine::FileSystem::Exists(name); }
    // Searches the reports collected by LogsManager, which are separate from the engine log that
    // LogCapture sees. Both need clearing between cases.
    bool Reported(const std::string& label) const {
        return Logs::LogsManager::GetLogs().find("[" + label + "]") != std::string::npos;
    }
};

TEST_F(GameDataControllerTest, FirstStartWithoutASave) {
    auto* store = StartScene();
    EXPECT_TRUE(log.Contains("Saved game is not found: Using default one"));
    ASSERT_TRUE(store->Data);
    EXPECT_TRUE(store->Data->IsDefault());
    // Falling back on the default record writes no file, so a menu that asks Exist still sees no
    // saved career.
    EXPECT_FALSE(store->Exist());
    EXPECT_EQ(store->GetDataPath(), (fs::path(dataDir) / Save).string());
}

TEST_F(GameDataControllerTest, LoadsASavedCareer) {
    Put(Save, Named("Ann"));
    auto* store = StartScene();
    EXPECT_TRUE(log.Contains("Loading data from: " + store->GetDataPath()));
    EXPECT_TRUE(log.Contains("Loaded data from: " + store->GetDataPath()));
    EXPECT_EQ(NameIn(*store), "Ann");
    EXPECT_TRUE(store->Exist());
}

TEST_F(GameDataControllerTest, ForceCreateNewDataIgnoresTheFile) {
    Put(Save, Named("Ann"));
    auto* store = StartScene(true);
    EXPECT_TRUE(log.Contains("Saved game is not found: Using default one"));
    EXPECT_TRUE(store->Data->IsDefault());
    // The forced start neither reads the career into the store nor touches its file.
    EXPECT_EQ(Get(Save), Named("Ann"));
}

// Unreadable saves: random bytes, a stream cut in half, a stream of another program. Each is logged and reported,
// kept aside under its own name, and the career starts afresh (no backup yet).
TEST_F(GameDataControllerTest, AnUnreadableSaveIsMovedAsideNotDeleted) {
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    Engine::Random::Seed(4);
    std::string noise(4096, '\0');
    for (auto& c : noise)
        c = static_cast<char>(Engine::Random::Range(0, 256));
    std::string rich = GameDataSerializer::Write(*CareerSamples::RichCareer());
    const std::pair<const char*, std::string> cases[] = {
        {"random bytes", noise},
        {"the first half of a save", rich.substr(0, rich.size() / 2)},
        {"another program's stream", CareerSamples::Sample("probe.bin")},
        {"an empty file", ""},
    };
    for (const auto& [name, bytes] : cases) {
        // The previous case left its own file here. Without removing it, a case that moved nothing
        // could be judged by an old file.
        Engine::FileSystem::Remove(Unreadable);
        Logs::LogsManager::ResetLogs();
        log.Clear();
        Put(Save, bytes);
        auto* store = StartScene();
        EXPECT_TRUE(log.ContainsError("Could not load saved data: ")) << name;
        EXPECT_TRUE(Reported("Load Data")) << name;
        EXPECT_TRUE(store->Data->IsDefault()) << name;
        // The save was moved and not copied, so nothing is left under its usual name.
        EXPECT_FALSE(store->Exist()) << name;
        // Compared byte for byte. For the empty file the expected text is "", which differs from
        // the "<missing>" that Get returns if nothing was moved.
        EXPECT_EQ(Get(Unreadable), bytes) << name;
    }
}

TEST_F(GameDataControllerTest, AnUnreadableSaveFallsBackOnTheBackup) {
    // The two files differ in content, so the name in the loaded record tells which one was used.
    Put(Backup, Named("Previous"));
    Put(Save, "not a save");
    auto* store = StartScene();
    EXPECT_TRUE(Reported("Load Data"));
    EXPECT_EQ(NameIn(*store), "Previous");
    EXPECT_TRUE(log.Contains("Loaded data from: " + Engine::FileSystem::PathOf(Backup)));
    EXPECT_TRUE(store->Exist()) << "the recovered career is the save again, so the menu offers it";
    EXPECT_EQ(Get(Save), Named("Previous"));
    EXPECT_EQ(Get(Unreadable), "not a save");
}

TEST_F(GameDataControllerTest, AValidStreamWithoutAPlayerIsInvalidAndLeftAlone) {
    GameData data;
    // A switch set away from its default, to show later that the settings are taken from the
    // invalid save although the rest of it is dropped.
    data.Settings->Vibration = false;
    data.Player.reset();
    std::string bytes = GameDataSerializer::Write(data);
    Put(Save, bytes);
    auto* store = StartScene();
    EXPECT_TRUE(log.Contains("Saved data is invalid: Using default one"));
    EXPECT_TRUE(store->Data->IsDefault());
    EXPECT_FALSE(store->Data->Settings->Vibration) << "the default record keeps the switches";
    // The stream can be read, it just lacks a player. That is a different case from an unreadable
    // file: the save stays in place and no load failure is reported.
    EXPECT_EQ(Get(Save), bytes);
    EXPECT_FALSE(Reported("Load Data"));
}

// A save from a build without season, shop, social network, interview list or cup is whole before any
// scene-start hook can look at it; the fixer's frame then has nothing left to do.
TEST_F(GameDataControllerTest, AnOldRecordIsRepairedWithinTheLoad) {
    Nrbf::Graph graph = GameDataSerializer::ToGraph(*CareerSamples::RichCareer());
    // An object refers to its class by index, so the root's member names are reached through the
    // root object's info.
    auto& root = graph.classes[graph.objects[graph.root].info];
    // Renaming a member makes the reader miss the name it looks for, which gives the same result
    // as a save written before the member existed: the field reads as null.
    for (const char* member : {"Season", "Shop", "SocialNetwork", "AllGeneratedInterviews", "WorldCup"})
        root.memberNames[root.MemberIndex(member)] = graph.Own(std::string("Gone") + member);
    Put(Save, Nrbf::Writer::Write(graph));
    auto* store = StartScene();
    EXPECT_EQ(log.Count("Fixing Season data"), 1);
    const auto& data = *store->Data;
    ASSERT_TRUE(data.Season && data.Shop && data.SocialNetwork && data.AllGeneratedInterviews && data.WorldCup);
    EXPECT_EQ(data.Season->MatchDay, 1);
    EXPECT_FALSE(data.IsDefault());
    // The count must still be 1 after two more frames. A second message would mean that the load
    // had left work for the fixer.
    runtime->Step(2);
    EXPECT_EQ(log.Count("Fixing Season data"), 1);
}

TEST_F(GameDataControllerTest, TheFixerRepairsOnItsFirstFrameAndLeaves) {
    auto* store = StartScene();
    // The load is over and no frame has run yet, so the fixer is the one that has to find this
    // damage.
    store->Data->Season.reset();
    store->Data->Shop->Sneakers.reset();
    runtime->Step(1);
    EXPECT_TRUE(log.Contains("Fixing Season data"));
    ASSERT_TRUE(store->Data->Season);
    // A recreated item costs 100 whereas the catalogue price is 70, so this value shows that the
    // item was made by the fix.
    EXPECT_EQ(store->Data->Shop->Sneakers->Cost, 100);
    store->Data->Season.reset();
    runtime->Step(3);
    EXPECT_FALSE(store->Data->Season) << "it ran once";
}

TEST_F(GameDataControllerTest, ChecksRunAtLoad) {
    auto data = CareerSamples::RichCareer();
    data->Player->Level = 9;
    Put(Save, GameDataSerializer::Write(*data));
    auto* store = StartScene();
    EXPECT_EQ(store->Data->Player->Level, 5);
    EXPECT_TRUE(log.ContainsError("Repaired saved data: Player.Level 9"));
    // This second line comes from the sample itself, which holds a post of an unknown kind. It
    // shows that repairs are logged one by one.
    EXPECT_TRUE(log.ContainsError("Repaired saved data: 1 items of SocialNetwork.Posts dropped"));
}

TEST_F(GameDataControllerTest, SavesAndKeepsThePreviousSave) {
    auto* store = StartScene();
    store->Data->Player->Name = "First";
    ASSERT_TRUE(store->Save());
    store->Data->Player->Name = "Second";
    ASSERT_TRUE(store->Save());
    // Compares dumps, because two separately built records share no pointers that could be
    // compared.
    EXPECT_EQ(GameDataDump::Dump(*GameDataSerializer::Read(Get(Save))), GameDataDump::Dump(*store->Data));
    EXPECT_EQ(*GameDataSerializer::Read(Get(Backup))->Player->Name, "First");
}

TEST_F(GameDataControllerTest, AShortSaveOverALongOneLoads) {
    auto* store = StartScene();
    store->Data = CareerSamples::RichCareer();
    ASSERT_TRUE(store->Save());
    // Copied now, since the next save replaces the file.
    std::string longSave = Get(Save);
    store->Data = std::make_shared<GameData>();
    store->Data->Player->Name = "Short";
    ASSERT_TRUE(store->Save());
    // The case has a point only if the new save is shorter, so that the old tail would stick out
    // behind it.
    ASSERT_LT(Get(Save).size(), longSave.size());
    EXPECT_EQ(NameIn(*StartScene()), "Short");
    // A file written in place by an older build holds the new stream and the old tail: it loads too.
    Put(Save, Named("Short") + longSave.substr(Named("Short").size()));
    // The bytes after the end of the first stream are ignored. The reader must stop at the
    // stream's end and not insist on the end of the file.
    EXPECT_EQ(NameIn(*StartScene()), "Short");
}

// A save that fails at any step leaves the previous career loadable and says so. (A folder that cannot be synced
// after the rename, or a backup that can only be moved, not copied, still saves: see FileSystemTest.)
TEST_F(GameDataControllerTest, AFailedSaveKeepsTheOldCareer) {
    const WriteStep steps[] = {WriteStep::Open, WriteStep::Write,  WriteStep::Flush,
                               WriteStep::Sync, WriteStep::Backup, WriteStep::Rename};
    for (WriteStep step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        // Each step starts from the folder the previous one left, which holds a loadable career
        // named Old.
        auto* store = StartScene();
        store->Data->Player->Name = "Old";
        ASSERT_TRUE(store->Save());
        Logs::LogsManager::ResetLogs();
        log.Clear();
        store->Data->Player->Name = "New";
        // Fails at the one chosen step and lets the others through, so the steps before it have
        // really been done when the save breaks off.
        Engine::FileSystem::SetFaultInjector([step](WriteStep at) { return at == step; });
        bool saved = store->Save();
        // Cleared before the checks, because the restart below must work with an unhindered file
        // system.
        Engine::FileSystem::SetFaultInjector(nullptr);
        EXPECT_FALSE(saved);
        EXPECT_TRUE(log.ContainsError("Could not save game data: "));
        EXPECT_TRUE(Reported("Save Data"));
        EXPECT_EQ(NameIn(*store), "New") << "the record in memory is unchanged";
        EXPECT_EQ(NameIn(*StartScene()), "Old");
        // A failed save must also tidy up its temporary file, at whichever step it stopped.
        for (const auto& entry : fs::directory_iterator(dataDir))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

TEST_F(GameDataControllerTest, ResetAndDefaultsKeepTheSwitches) {
    Engine::Clock::SetOverride(Engine::DateTime{2031, 1, 2, 3, 4, 5, 0});
    auto* store = StartScene();
    store->Data->Player->Name = "Ann";
    store->Data->Settings->Sound = false;
    store->Data->Settings->Vibration = false;
    auto fresh = store->GetDefaultData();
    EXPECT_TRUE(fresh->IsDefault());
    EXPECT_FALSE(fresh->Settings->Sound);
    EXPECT_FALSE(fresh->Settings->Vibration);
    EXPECT_TRUE(fresh->Season->TeamPoints->empty()) << "a default record's season is not started";
    // The clock stands at 2031, so 2030 shows that GetDefaultData did not start the season,
    // whereas Reset below takes the year from the clock.
    EXPECT_EQ(fresh->Season->Year, 2030);
    store->Reset();
    EXPECT_TRUE(log.Contains("Reseting game data"));
    EXPECT_TRUE(store->Data->IsDefault());
    EXPECT_FALSE(store->Data->Settings->Sound);
    EXPECT_EQ(store->Data->Season->Year, 2031) << "Reset starts the season";
    EXPECT_FALSE(store->Exist()) << "Reset does not save";
    // The override is global and would otherwise reach the tests that run later in this process.
    Engine::Clock::SetOverride(std::nullopt);
}

TEST_F(GameDataControllerTest, DeleteSavedGameRemovesTheSaveAndItsBackup) {
    auto* store = StartScene();
    // With no save there is nothing to delete: the call is harmless and logs no deletion.
    store->DeleteSavedGame();
    EXPECT_FALSE(log.Contains("Saved game deleted"));
    // It takes two saves to get a backup: the first creates the save and the second keeps that one
    // as the backup.
    ASSERT_TRUE(store->Save());
    ASSERT_TRUE(store->Save());
    ASSERT_TRUE(Has(Backup));
    store->DeleteSavedGame();
    EXPECT_TRUE(log.Contains("Saved game deleted"));
    EXPECT_FALSE(store->Exist());
    EXPECT_FALSE(Has(Backup));
}

TEST_F(GameDataControllerTest, OneStoreForTheWholeRun) {
    Put(Save, Named("Ann"));
    auto* first = StartScene();
    first->Data->Player->Name = "Changed in memory";
    // LoadScene and not StartScene, so the runtime and the first store live on while a second
    // store is created.
    auto* second = LoadScene();
    // Must be checked before the next Step, as the second store is gone after this frame and its
    // pointer may not be used any more.
    EXPECT_TRUE(second->IsDestroyed()) << "the second store removes itself (and is gone after this frame)";
    runtime->Step(1);
    EXPECT_FALSE(first->IsDestroyed());
    EXPECT_EQ(NameIn(*first), "Changed in memory") << "loaded once, not again by the second scene";
    EXPECT_EQ(log.Count("Loaded data from: "), 1);
}

} // namespace
