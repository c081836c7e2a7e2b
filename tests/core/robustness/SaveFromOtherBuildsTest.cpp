#include "RobustnessFixture.h"

#include "GraphEdits.h"

#include <functional>

namespace {

using namespace Core;
using namespace GraphEdits;

class SaveFromOtherBuildsTest : public RobustnessFixture {
protected:
    // What a loaded career must be before anything plays it: a referee whose next game names two teams and is a
    // game of the referee's level, a league table the playoffs can be drawn from, and at the top level a cup whose
    // groups are drawn whole.
    void ExpectPlayable(const std::string& what) {
        const GameData& data = Data();
        ASSERT_FALSE(data.IsDefault()) << what;
        const GameInfo& next = *data.Player->NextGameInfo;
        EXPECT_TRUE(next.HomeTeam && next.AwayTeam && *next.HomeTeam != *next.AwayTeam) << what;
        EXPECT_EQ(next.Type, LevelManager::GetGameType(data)) << what;
        EXPECT_GE(data.Season->TeamPoints->size(), size_t(SeasonData::PlayoffTeams)) << what;
        if (data.Player->Level == LevelManager::MaxLevel) {
            EXPECT_EQ(data.WorldCup->GroupA->Teams->size(), 4u) << what;
            EXPECT_EQ(data.WorldCup->GroupB->Teams->size(), 4u) << what;
        }
    }

    // The career plays its next match through to the hub without a failure in the guarded career update, and,
    // saved there, loads again as it is, with nothing left to repair.
    void ExpectItPlaysOn(const std::string& what) {
        const int games = Data().Statistics->TotalGames;
        ASSERT_TRUE(PlayMatch()) << what;
        EXPECT_EQ(Data().Statistics->TotalGames, games + 1) << what;
        EXPECT_EQ(ExceptionLog(), "") << what;
        EXPECT_FALSE(log.ContainsError("is not in the league table")) << what;
        ASSERT_TRUE(store->Save()) << what;
        const std::string played = Dump();
        log.Clear();
        Start();
        EXPECT_EQ(Difference(Dump(), played), "") << what;
        EXPECT_FALSE(log.ContainsError("Repaired saved data")) << what;
    }
};

// A newer build may add members anywhere, even ones holding records of a kind this build does not have: they are
// passed over and the career loads as it was.
TEST_F(SaveFromOtherBuildsTest, ANewerBuildsExtraMembersAndRecordsArePassedOver) {
    const std::string saved = PlayedCareer(2);
    Nrbf::Graph g = GraphOf(*Core::GameDataSerializer::Read(saved));
    AddMember(g, "Core.GameData", "Trophies", Nrbf::MemberType::Primitive(Nrbf::PrimitiveType::Int32),
              [](Nrbf::Graph&) { return Nrbf::Value::Int32(7); });
    AddMember(g, "Core.PlayerData", "Nickname", Nrbf::MemberType::String(),
              [](Nrbf::Graph& graph) { return Nrbf::Value::Reference(graph.AddString("Whistle")); });
    ASSERT_GE(ClassNamed(g, "Core.DevsEmailData"), 0) << "the welcome e-mail, to add a member to";
    AddMember(g, "Core.DevsEmailData", "Priority", Nrbf::MemberType::Primitive(Nrbf::PrimitiveType::Int32),
              [](Nrbf::Graph&) { return Nrbf::Value::Int32(2); });
    Nrbf::ClassInfo cabinet;
    cabinet.name = g.Own("Core.TrophyCabinetData");
    cabinet.libraryId = g.classes[ClassNamed(g, "Core.GameData")].libraryId;
    cabinet.memberNames = {g.Own("Count")};
    cabinet.memberTypes = {Nrbf::MemberType::Primitive(Nrbf::PrimitiveType::Int32)};
    const int cabinetClass = g.AddClass(cabinet);
    AddMember(g, "Core.StatisticsData", "Cabinet", Nrbf::MemberType::Class(cabinet.name, cabinet.libraryId),
              [cabinetClass](Nrbf::Graph& graph) {
                  const int32_t object = graph.AddClassObject(cabinetClass);
                  graph.Values(object)[0] = Nrbf::Value::Int32(3);
                  return Nrbf::Value::Reference(object);
              });
    Put(Save, Bytes(g));

    Start();
    EXPECT_EQ(Difference(Dump(), DumpOf(saved)), "");
    EXPECT_FALSE(Reported("Load Data"));
    ExpectItPlaysOn("extra members");
}

// Records of a kind this build cannot hold (a new kind of e-mail, a new record where a known one stood) refuse the
// file, and a file without a referee where this build looks for one is no career. Either is kept aside for the
// newer build, and the previous save, the backup, is the career again.
TEST_F(SaveFromOtherBuildsTest, ANewerBuildsUnknownKindsFallBackOnThePreviousSave) {
    PlayedCareer(3);
    ASSERT_TRUE(PlayMatch());
    // Each save keeps the one before: the end of the match's, before the next game's.
    const std::string previous = Get(Backup), current = Get(Save);
    ASSERT_NE(Difference(DumpOf(current), DumpOf(previous)), "");
    struct Kind {
        const char* name;
        std::function<void(Nrbf::Graph&)> edit;
        bool refused; // reported under "Load Data"
    };
    auto renameClass = [](const char* from, const char* to) {
        return [from, to](Nrbf::Graph& g) { g.classes[ClassNamed(g, from)].name = to; };
    };
    const Kind kinds[] = {
        {"an e-mail kind of a newer build", renameClass("Core.DevsEmailData", "Core.VideoCallEmailData"), true},
        {"a newer record in place of the next game", renameClass("Core.GameInfo", "Core.FixtureData"), true},
        {"the referee under a newer name", [](Nrbf::Graph& g) { DropMember(g, "Core.GameData", "Player"); }, false},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        Nrbf::Graph g = GraphOf(*Core::GameDataSerializer::Read(current));
        kind.edit(g);
        const std::string newer = Bytes(g);
        Put(Save, newer);
        Put(Backup, previous);
        Logs::LogsManager::ResetLogs();

        Start();
        EXPECT_EQ(Reported("Load Data"), kind.refused);
        EXPECT_EQ(Difference(Dump(), DumpOf(previous)), "");
        EXPECT_TRUE(Get(Unreadable) == newer) << "kept aside";
        EXPECT_TRUE(Get(Save) == previous) << "the menu offers the recovered career";
        Logs::LogsManager::ResetLogs();
        ExpectItPlaysOn(kind.name);
    }
}

// An older build's save lacks members and whole sub-records. Each is filled in at load, so that the career is
// playable before any screen reads it, and plays on.
TEST_F(SaveFromOtherBuildsTest, AnOlderBuildsSaveIsRepairedAndPlaysOn) {
    struct Older {
        const char* name;
        int level;
        std::vector<std::pair<const char*, const char*>> missing; // type, member
    };
    const Older olders[] = {
        {"no next game", 3, {{"Core.PlayerData", "NextGameInfo"}}},
        {"a next game without its teams", 3, {{"Core.GameInfo", "HomeTeam"}, {"Core.GameInfo", "AwayTeam"}}},
        {"a season without its table", 3, {{"Core.SeasonData", "TeamPoints"}}},
        {"no season", 2, {{"Core.GameData", "Season"}}},
        {"no cup at the top level", 5, {{"Core.GameData", "WorldCup"}}},
        {"a cup without groups", 5, {{"Core.WorldCupData", "GroupA"}, {"Core.WorldCupData", "GroupB"}}},
        {"cup groups without teams", 5, {{"Core.WorldCupGroup", "Teams"}}},
        {"the top level without a next game or cup groups",
         5,
         {{"Core.PlayerData", "NextGameInfo"}, {"Core.WorldCupData", "GroupA"}}},
        {"a shop without the newer goods",
         2,
         {{"Core.ShopData", "Blog"}, {"Core.ShopData", "Lottery"}, {"Core.ShopData", "Stocks"}}},
        {"statistics without ratings", 2, {{"Core.StatisticsData", "Rates"}}},
        {"a network without posts", 2, {{"Core.SocialNetworkData", "Posts"}}},
        {"no newer achievements",
         2,
         {{"Core.AchievementsData", "WorldCup"}, {"Core.AchievementsData", "CompleteSeason"}}},
        {"no settings, shop, network or interview list",
         2,
         {{"Core.GameData", "Settings"},
          {"Core.GameData", "Shop"},
          {"Core.GameData", "SocialNetwork"},
          {"Core.GameData", "AllGeneratedInterviews"}}},
    };
    for (const auto& older : olders) {
        SCOPED_TRACE(older.name);
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        Nrbf::Graph g = GraphOf(*Core::GameDataSerializer::Read(PlayedCareer(older.level)));
        for (const auto& [type, member] : older.missing)
            DropMember(g, type, member);
        Put(Save, Bytes(g));
        Logs::LogsManager::ResetLogs();

        Start();
        EXPECT_FALSE(Reported("Load Data"));
        EXPECT_EQ(Data().Player->Level, older.level);
        ExpectPlayable(older.name);
        ExpectItPlaysOn(older.name);
    }
}

} // namespace
