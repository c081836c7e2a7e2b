#include "RobustnessFixture.h"

#include "core/ui/hub/HomeGameController.h"

#include <fstream>

namespace {

using namespace Core;
using Engine::FileSystem::WriteStep;

class SaveFailureTest : public RobustnessFixture {
protected:
    // The hub's save control, as the player presses it.
    bool SaveFromTheHub() {
        auto* hub = runtime->FindComponent<UI::HomeGameController>(true);
        EXPECT_NE(hub, nullptr);
        return hub && hub->SaveGame();
    }
};

// A full disk (every write ends with ENOSPC) and a data folder that refuses new files (every open fails) for a
// whole match: the match ends, goes on to its review and the hub, the career in memory has the match, each failed
// save says so in the log and the exception log, and the file keeps the career as it was. Once the disk has room
// again, the next save writes the career in memory.
TEST_F(SaveFailureTest, ACareerThatCannotBeSavedStaysInMemoryAndTheNextSaveWritesIt) {
    struct Fault {
        const char* name;
        WriteStep step;
        const char* reason;
    };
    const Fault faults[] = {
        {"a full disk", WriteStep::Write, "No space left on device"},
        {"a folder that refuses new files", WriteStep::Open, "(open)"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.name);
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Start();
        NewCareer(2);
        const std::string before = Get(Save);
        Logs::LogsManager::ResetLogs();
        log.Clear();

        Engine::FileSystem::SetFaultInjector([step = fault.step](WriteStep at) { return at == step; });
        ASSERT_TRUE(PlayMatch()) << "the match ends and the career goes on to the hub";
        EXPECT_EQ(Data().Statistics->TotalGames, 1);
        EXPECT_TRUE(Shown("Game/SaveNotice")) << "the hub says the match could not be saved";
        EXPECT_EQ(Text("Game/SaveNotice/Text"), "Could not save. Try again later.");
        EXPECT_FALSE(store->Save());
        EXPECT_FALSE(SaveFromTheHub());
        EXPECT_TRUE(log.ContainsError("Could not save game data: "));
        EXPECT_TRUE(log.ContainsError(fault.reason));
        EXPECT_TRUE(Reported("Save Data")) << "kept in memory when the preferences cannot be written either";
        EXPECT_TRUE(Get(Save) == before) << "the file keeps the career before the match";

        Engine::FileSystem::SetFaultInjector(nullptr);
        EXPECT_TRUE(SaveFromTheHub());
        const std::string played = Dump();
        Start();
        EXPECT_EQ(Difference(Dump(), played), "") << "the career as it was in memory";
    }
}

// A data folder that cannot be made (its path runs through a file): the career is played in memory, every save
// fails and says so, and nothing is written anywhere.
TEST_F(SaveFailureTest, ADataFolderThatCannotBeMadeLeavesTheCareerInMemory) {
    const std::string blocker = dataDir + "/blocker";
    std::ofstream(blocker) << "a file where the data folder would go";
    StartIn(blocker + "/data");
    EXPECT_TRUE(log.ContainsError("Could not create data folder"));
    store->Reset();
    store->Data->CreateNewPlayer("Robin", 1, Region::America, Levels()->GenerateNextGame(nullptr));
    EXPECT_FALSE(store->Save());
    ASSERT_TRUE(PlayMatch());
    EXPECT_EQ(Data().Statistics->TotalGames, 1);
    EXPECT_FALSE(SaveFromTheHub());
    EXPECT_TRUE(Reported("Save Data"));
    EXPECT_FALSE(std::filesystem::exists(blocker + "/data"));
}

// A full disk while an unreadable save is replaced by the previous one: the recovered career is still the save, so
// the menu offers to continue it rather than a new career that would soon overwrite the backup.
TEST_F(SaveFailureTest, AFullDiskWhileRecoveringThePreviousSaveStillOffersIt) {
    Start();
    NewCareer(2);
    ASSERT_TRUE(PlayMatch());
    const std::string previous = Get(Backup);
    Put(Save, "torn");
    Engine::FileSystem::SetFaultInjector([](WriteStep at) { return at == WriteStep::Write; });
    Start();
    Engine::FileSystem::SetFaultInjector(nullptr);
    EXPECT_EQ(Difference(Dump(), DumpOf(previous)), "");
    EXPECT_TRUE(store->Exist());
    EXPECT_TRUE(Get(Save) == previous);
    EXPECT_TRUE(Get(Unreadable) == "torn");
}

} // namespace
