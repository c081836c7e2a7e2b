/*
 * Checks the raw name files and the team texts in both languages for gaps, repeats and untidy
 * lines. The name files are read line by line without the game's loader, which would hide blank
 * lines and stray spaces by trimming them.
 */
#include "core/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

const char* const Nationalities[] = {"America", "Argentina", "Australia", "China",
                                     "France",  "Greece",    "Serbia",    "Spain"};

TEST(NameLists, EveryNationalityHasManyDistinctTidyNames) {
    for (const char* nationality : Nationalities) {
        SCOPED_TRACE(nationality);
        std::ifstream file(std::filesystem::path(COURTCALL_SOURCE_DIR) / "assets/Texts/Names" /
                           (std::string(nationality) + ".txt"));
        ASSERT_TRUE(file.good());
        std::set<std::string> names;
        int lines = 0;
        for (std::string line; std::getline(file, line); ++lines) {
            EXPECT_FALSE(line.empty());
            // getline removes the \n but leaves a \r, so a file saved with Windows line endings
            // fails here.
            EXPECT_EQ(line.find_first_of("\t\r"), std::string::npos) << line;
            EXPECT_NE(line.front(), ' ');
            EXPECT_NE(line.back(), ' ');
            names.insert(line);
        }
        EXPECT_GE(lines, 60);
        // Each line adds one entry to the set unless it was there before, so equal counts mean no
        // repeats.
        EXPECT_EQ(int(names.size()), lines) << "no name twice";
    }
}

TEST(TeamNames, EveryTeamKeyHasBothLanguagesAndEveryLeagueEightTeams) {
    auto english = Core::Localization::LocalizationManager::Standalone(Core::Localization::LanguageKind::English);
    auto russian = Core::Localization::LocalizationManager::Standalone(Core::Localization::LanguageKind::Russian);
    // Shared by all four tags, so a key repeated within one league or across two makes the insert
    // fail.
    std::set<std::string> listed;
    for (const char* tag : {"street", "league3_america", "league2_america", "league1_america"}) {
        const auto& keys = english->GetTextKeysByTag(tag);
        EXPECT_GE(keys.size(), 8u) << tag;
        for (const std::string& key : keys) {
            EXPECT_TRUE(listed.insert(key).second) << key << " is in two leagues";
            EXPECT_NE(english->GetText(key), russian->GetText(key)) << key;
        }
    }
    // These keys are not added to the set, so a club may stand here and in a league as well.
    for (const char* key :
         {"USA_TEAM", "SPAIN_TEAM", "ARGENTINA_TEAM", "FRANCE_TEAM", "AUSTRALIA_TEAM", "SERBIA_TEAM", "GREECE_TEAM",
          "CHINA_TEAM", "CANADA_TEAM", "MEMPHIES_TEAM", "OKLAHOMA_TEAM", "LA_WHITES_TEAM"}) {
        EXPECT_TRUE(english->HasText(key)) << key;
        EXPECT_NE(english->GetText(key), russian->GetText(key)) << key;
    }
}

} // namespace
