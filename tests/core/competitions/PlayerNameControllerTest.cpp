/*
 * Tests how names are drawn for a team's players: which list is used, how the registry of used
 * names keeps them unique, and how a list is read from a text file. The fixture builds a scene in
 * a headless runtime, and Load has to run before the tests touch the controller, because its
 * pointer starts out null. The last test needs no scene and points the loader at a temporary
 * assets folder instead.
 */
#include "core/competitions/PlayerNameController.h"
#include "core/simulation/teams/UsedPlayersData.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

using Core::PlayerNameController;

class PlayerNamesTest : public ::testing::Test {
protected:
    // Without the registry, used stays null, so only tests that call Load(true) may read it.
    void Load(bool withRegistry) {
        rt.LoadSceneNow("Names", [&](Engine::Scene& scene) {
            names = scene.Root()->AddChild("Names")->AddComponent<PlayerNameController>();
            if (withRegistry) used = scene.Root()->AddChild("Used")->AddComponent<Core::Simulation::UsedPlayersData>();
        });
    }
    bool In(const std::string& name, const std::string& nationality) const {
        const auto& list = names->GetNames(nationality);
        return std::find(list.begin(), list.end(), name) != list.end();
    }

    Engine::HeadlessRuntime rt;
    PlayerNameController* names = nullptr;
    Core::Simulation::UsedPlayersData* used = nullptr;
};

TEST_F(PlayerNamesTest, CupTeamsUseTheirNationsListAndLeagueTeamsTheRegions) {
    Load(true);
    Core::GameInfo cup;
    cup.Type = Core::GameType::WorldCup;
    Core::GameInfo league;
    league.Type = Core::GameType::Division2;
    const std::string serbia = "SERBIA_TEAM";
    for (const std::string& name : names->GetUniquePlayerNames(serbia, cup, Core::Region::America, 5))
        EXPECT_TRUE(In(name, "SERBIA")) << name;
    for (const std::string& name : names->GetUniquePlayerNames(serbia, league, Core::Region::America, 5))
        EXPECT_TRUE(In(name, "AMERICA")) << name;
    const std::string boston = "BOSTON_TEAM";
    for (const std::string& name : names->GetUniquePlayerNames(boston, cup, Core::Region::America, 5))
        EXPECT_TRUE(In(name, "AMERICA")) << "a club in a cup game takes the region's names";
    EXPECT_TRUE(In(names->GetRandomPlayerName(), "AMERICA"));
    // Three calls for five names each make fifteen entries, so the single GetRandomPlayerName draw
    // is expected to leave no record.
    EXPECT_EQ(used->UsedPlayerNames.size(), 15u);
}

TEST_F(PlayerNamesTest, AskingForMoreUniqueNamesThanTheListHoldsEndsWithRepeats) {
    Load(true);
    Core::GameInfo cup;
    cup.Type = Core::GameType::WorldCup;
    const std::string china = "CHINA_TEAM";
    std::size_t available = names->GetNames("CHINA").size();
    Engine::LogCapture log;
    // Three names more than the list holds can't all be new. With a list of 40, a request for 43
    // must still return 43, at least three of them repeats.
    auto drawn = names->GetUniquePlayerNames(china, cup, Core::Region::America, int(available) + 3);
    EXPECT_EQ(drawn.size(), available + 3);
    EXPECT_TRUE(log.ContainsError("Failed to generate unique name: limit exceeded"));
    // Repeats collapse in the set, so the distinct names drawn must match the registry's size. The
    // test does not demand that the whole list was used up.
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), used->UsedPlayerNames.size());
}

TEST_F(PlayerNamesTest, WithoutTheRegistryNamesAreNeitherCheckedNorRecorded) {
    Load(false);
    Engine::Random::Seed(1);
    Core::GameInfo league;
    const std::string team = "BOSTON_TEAM";
    Engine::LogCapture log;
    // The request is met in full whatever repeats it contains, and no limit error may appear,
    // since there is no record to check a name against.
    EXPECT_EQ(names->GetUniquePlayerNames(team, league, Core::Region::America, 400).size(), 400u);
    EXPECT_FALSE(log.ContainsError("Failed to generate unique name: limit exceeded"));
}

TEST_F(PlayerNamesTest, NationalitiesByTeamAndRegion) {
    Load(false);
    EXPECT_EQ(PlayerNameController::GetNationalityFromTeam("GREECE_TEAM", Core::Region::America), "GREECE");
    // Greece has a list of its own, while the Canadian team falls back to the list of the region
    // passed in.
    EXPECT_EQ(PlayerNameController::GetNationalityFromTeam("CANADA_TEAM", Core::Region::America), "AMERICA");
    EXPECT_THROW(PlayerNameController::GetNationalityFromRegion(Core::Region(3)), std::out_of_range);
    EXPECT_THROW(names->GetNames("ATLANTIS"), std::out_of_range);
}

TEST_F(PlayerNamesTest, TheFirstControllerLivesOnAndLaterOnesRemoveThemselves) {
    Load(false);
    PlayerNameController* first = names;
    rt.LoadSceneNow(
        "Again", [&](Engine::Scene& scene) { scene.Root()->AddChild("Names")->AddComponent<PlayerNameController>(); });
    // The step lets the later controller's removal take effect before the components are counted.
    // The first one has outlived the scene load, so its pointer is still valid for the comparison.
    rt.Step();
    EXPECT_EQ(rt.FindComponent<PlayerNameController>(true), first);
    EXPECT_EQ(rt.FindAllComponents<PlayerNameController>(true).size(), 1u);
}

TEST(PlayerNameLists, LinesAreTrimmedAndBlankLinesSkipped) {
    // The assets folder is shared by the whole process, so the old one is kept and put back before
    // the checks below.
    std::string saved = Engine::Resources::AssetsDir();
    auto dir = std::filesystem::temp_directory_path() / "courtcall-names-test";
    std::filesystem::create_directories(dir / "Texts");
    // The sample has outer spaces, a carriage return and an empty line. The stream is a temporary
    // that closes at the end of the statement, so the text is on disk before the loader opens it.
    std::ofstream(dir / "Texts" / "Few.txt") << "  Ana Ruiz \r\n\nBo Lind\n";
    Engine::Resources::SetAssetsDir(dir.string());
    auto lines = PlayerNameController::DoLoadPlayerNames("Texts/Few");
    Engine::LogCapture log;
    auto missing = PlayerNameController::DoLoadPlayerNames("Texts/Atlantis");
    Engine::Resources::SetAssetsDir(saved);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(lines, (std::vector<std::string>{"Ana Ruiz", "Bo Lind"}));
    EXPECT_TRUE(missing.empty());
    EXPECT_TRUE(log.ContainsError("Texts/Atlantis"));
}

} // namespace
