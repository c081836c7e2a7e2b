/*
 * Checks the shipped team names, level texts, name lists and pictures, and the code that reads and
 * shows them. The first tests go through the real assets, so a gap in the data fails here and not
 * on screen. The season table is then built in a headless scene and its cells are read back as
 * text. The last tests point the global assets folder at a temporary one, so that the name loader
 * meets blank, untrimmed and missing lists.
 */
#include "core/career/SeasonData.h"
#include "core/career/WorldCupData.h"
#include "core/competitions/PlayerNameController.h"
#include "core/competitions/PlayerUtils.h"
#include "core/competitions/RegionUtils.h"
#include "core/competitions/SeasonTable.h"
#include "core/competitions/SeasonTableCell.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/TextTables.h"
#include "core/progress/LevelManager.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

namespace {

using namespace Core;
using Localization::LanguageKind;
using Localization::TextTables;

// Find returns a null pointer for a key the table lacks, so presence is tested before the text is
// looked at. An empty text counts as missing too.
bool HasBothLanguages(const TextTables& tables, const std::string& key) {
    const std::string* en = tables.Find(LanguageKind::English, key);
    const std::string* ru = tables.Find(LanguageKind::Russian, key);
    return en && ru && !en->empty() && !ru->empty();
}

// The shipped tables as the game reads them: every league of every level lists at least eight distinct teams,
// and every team the game can show has a name in both languages.
TEST(TeamTablesTest, EveryLeagueListsEightDistinctNamedTeams) {
    const auto tables = TextTables::Shipped();
    for (int level = LevelManager::MinLevel; level <= LevelManager::MaxLevel; ++level) {
        const std::string tag = LevelManager::GetLeagueTag(level, Region::America);
        const auto* keys = tables->KeysOfTag(tag);
        // This has to stop the test on a null list, because the next line dereferences it.
        ASSERT_TRUE(keys) << tag;
        // A set drops repeats, so a size below that of the list means that some key occurs twice
        // in the tag.
        const std::set<std::string> distinct(keys->begin(), keys->end());
        EXPECT_EQ(distinct.size(), keys->size()) << tag << " lists a team twice";
        EXPECT_GE(distinct.size(), 8u) << tag;
        for (const auto& key : *keys)
            EXPECT_TRUE(HasBothLanguages(*tables, key)) << key << " of " << tag;
    }
}

TEST(TeamTablesTest, EveryNationalTeamAndClubWithFixedColoursHasANameInBothLanguages) {
    const auto tables = TextTables::Shipped();
    std::vector<std::string> keys = WorldCupData::StrongTeams();
    for (const auto& team : WorldCupData::WeakTeams())
        keys.push_back(team);
    // These keys are looked up exactly as spelt here, MEMPHIES_TEAM included, so a key corrected
    // in the tables has to be changed here as well.
    for (const char* team :
         {"CANADA_TEAM",    "LA_YELLOW_TEAM",  "SAN_FRANCISCO_TEAM", "BOSTON_TEAM",      "NY_BLACK_TEAM",
          "TORONTO_TEAM",   "DALLAS_TEAM",     "NY_REDS_TEAM",       "CHICAGO_TEAM",     "PHOENIX_TEAM",
          "MILWAUKEE_TEAM", "MIAMI_TEAM",      "PHILA_TEAM",         "LA_WHITES_TEAM",   "CLEVELAND_TEAM",
          "UTAH_TEAM",      "SACRAMENTO_TEAM", "PORTLAND_TEAM",      "MINNESOTA_TEAM",   "NEW_ORLEANS_TEAM",
          "ORLANDO_TEAM",   "DETROIT_TEAM",    "HOUSTON_TEAM",       "SAN_ANTONIO_TEAM", "INDIANA_TEAM",
          "CHARLOTTE_TEAM", "MEMPHIES_TEAM",   "DENVER_TEAM",        "WASHINGTON_TEAM",  "ATLANTA_TEAM",
          "OKLAHOMA_TEAM"})
        keys.push_back(team);
    for (const auto& key : keys)
        EXPECT_TRUE(HasBothLanguages(*tables, key)) << key;
}

TEST(TeamTablesTest, EveryLevelHasItsDescriptionAndEveryGameItsLabel) {
    const auto texts = Localization::LocalizationManager::Standalone();
    // The level descriptions need the texts alone, so the first argument can stay null here.
    const LevelManager levels(nullptr, texts.get());
    for (int level = LevelManager::MinLevel; level <= LevelManager::MaxLevel; ++level)
        EXPECT_FALSE(levels.GetLevelInfo(level).Description.empty());
    const auto tables = TextTables::Shipped();
    for (const char* key : {"STREET_GAME_KIND_LABEL", "LEAGUE_GAME_KIND_LABEL", "NATIONAL_TEAMS_CUP_LABEL",
                            "FINAL_LABEL", "BRONZE_FINAL_ROUND_LABEL", "SEMI_FINAL_ROUND_LABEL",
                            "CUP_GROUP_STAGE_GAME_KIND_LABEL", "CUP_ROUND_GAME_KIND_LABEL"})
        EXPECT_TRUE(HasBothLanguages(*tables, key)) << key;
}

TEST(TeamTablesTest, EveryNameListHoldsSixtyDistinctNames) {
    const PlayerNameController names;
    // The fields hold the paths of the lists, not names, which is why each goes through the loader
    // and also serves as the failure message.
    for (const std::string& list : {names.America, names.Argentina, names.Australia, names.China, names.France,
                                    names.Greece, names.Serbia, names.Spain}) {
        const auto loaded = PlayerNameController::DoLoadPlayerNames(list);
        const std::set<std::string> distinct(loaded.begin(), loaded.end());
        EXPECT_GE(distinct.size(), 60u) << list;
        EXPECT_EQ(distinct.size(), loaded.size()) << list << " repeats a name";
        EXPECT_FALSE(distinct.count("")) << list;
    }
}

TEST(TeamTablesTest, TheSeasonTableShowsPositionNameAndPointsBestFirst) {
    Engine::HeadlessRuntime rt;
    SeasonTable* table = nullptr;
    // The scene callback has run by the time this call returns, which is what lets the test use
    // the table pointer straight away.
    rt.LoadSceneNow(
        "Season", [&](Engine::Scene& scene) { table = scene.Root()->AddChild("Table")->AddComponent<SeasonTable>(); });
    const auto texts = Localization::LocalizationManager::Standalone();
    SeasonData season;
    // Miami leads with 7 and comes first. Boston and Utah tie on 3, still get separate positions 2
    // and 3, and Boston stays ahead as in the order given here.
    season.TeamPoints = SeasonData::Table{{"BOSTON_TEAM", 3}, {"MIAMI_TEAM", 7}, {"UTAH_TEAM", 3}};
    table->FillTable(season, *texts);
    std::vector<std::string> cells;
    for (const SeasonTableCell* cell : table->Cells())
        cells.push_back(cell->GetText());
    // Cells come row by row, three to a row: position, localized name, points. Three teams
    // therefore give nine texts.
    EXPECT_EQ(cells,
              (std::vector<std::string>{"1", texts->GetText("MIAMI_TEAM"), "7", "2", texts->GetText("BOSTON_TEAM"), "3",
                                        "3", texts->GetText("UTAH_TEAM"), "3"}));
    Engine::Node* node = table->GetNode();
    table->ResetTable();
    // The child nodes are counted after a frame has run, which leaves time for a destruction that
    // is put off to the end of the frame.
    rt.Step();
    EXPECT_TRUE(table->Cells().empty());
    EXPECT_TRUE(node->GetChildren().empty()) << "the cells are destroyed";
}

TEST(TeamTablesTest, TheRefereeAvatarAndTheRegionFlagExist) {
    // The capture has to exist before the icon is loaded, or the log line checked below would be
    // missed.
    Engine::LogCapture log;
    EXPECT_EQ(PlayerUtils::GetPlayerIconPath(3), "Sprites/Avatars/3");
    EXPECT_TRUE(PlayerUtils::LoadPlayerIcon(3));
    EXPECT_TRUE(log.Contains("Loading player icon 3"));
    EXPECT_TRUE(RegionUtils::LoadFlag(Region::America));
    // The cast makes a value for which there is no flag; the path lookup has to throw instead of
    // returning some default.
    EXPECT_THROW(RegionUtils::GetFlagPath(static_cast<Region>(4)), std::out_of_range);
}

// Name lists read from a folder of our own.
class NameListTest : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes running side by side out of each
    // other's files. The old assets folder is remembered before it is replaced.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("courtcall-names-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "Names");
        previous = Engine::Resources::AssetsDir();
        Engine::Resources::SetAssetsDir(dir.string());
    }
    // The assets folder is global state, so without this step later tests would look for their
    // resources in a deleted folder.
    void TearDown() override {
        Engine::Resources::SetAssetsDir(previous);
        std::filesystem::remove_all(dir);
    }
    // Binary mode writes the \r\n endings unchanged on every platform. The stream is a temporary,
    // so the file is flushed and closed when the statement ends and can be read at once.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / "Names" / (name + ".txt"), std::ios::binary) << text;
    }

    std::filesystem::path dir;
    std::string previous;
};

TEST_F(NameListTest, BlankLinesAreSkippedAndNamesTrimmed) {
    // Of the five lines, the second, third and fifth hold nothing but white space and vanish. The
    // first loses its outer blanks and its \r, while the space inside "Ann Lee" stays.
    Write("Mixed", "  Ann Lee \r\n\r\n\t\nBo Kim\n   \n");
    EXPECT_EQ(PlayerNameController::DoLoadPlayerNames("Names/Mixed"), (std::vector<std::string>{"Ann Lee", "Bo Kim"}));
}

TEST_F(NameListTest, AListWithoutNamesFailsAtLoadNamingIt) {
    Write("Blank", "\n  \n\r\n");
    PlayerNameController names;
    // One file exists but has no name in it, the other does not exist. Both must fail alike, with
    // an error that gives the path and the nationality.
    for (const char* list : {"Names/Blank", "Names/Missing"}) {
        try {
            names.LoadPlayerNames(list, "SERBIA");
            // Reached only when no exception was thrown, so a silent success counts as a failure.
            ADD_FAILURE() << list << " loaded";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(list), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("SERBIA"), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(names.GetNames("SERBIA"), std::out_of_range) << "nothing was stored";
}

} // namespace
