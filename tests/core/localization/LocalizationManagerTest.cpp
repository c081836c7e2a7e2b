/*
 * Checks how text tables are read from XML and how a manager looks up texts in them. Files are
 * added in order to one set of tables, where a later text replaces an earlier one of the same
 * language; a manager then picks its own language's text, else the English one, else the key
 * itself. The first tests build tables from strings in memory, while the scene tests let a manager
 * load them from a temporary assets folder. Log lines are part of the expected result, so a
 * capture has to exist before the call that writes them.
 */
#include "core/localization/LocalizationManager.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using Core::Localization::LanguageKind;
using Core::Localization::LocalizationManager;
using Core::Localization::TextTableError;
using Core::Localization::TextTables;

// Most entries are here for one trait: no Russian text, a tag, an element not called entry, CDATA
// and escapes, nested elements, a placeholder. The Russian letter of TEAM_A is Cyrillic and only
// looks like the Latin A, so the two languages still compare as different.
const char* MainFile = R"(<?xml version="1.0" encoding="utf-8"?>
<data>
  <entry key="HELLO"><en>Hello</en><ru>Привет</ru></entry>
  <entry key="ONLY_EN"><en>Only English</en></entry>
  <entry key="TEAM_A" tag="street"><en>A</en><ru>А</ru></entry>
  <entry key="BOSTON" tag="league3_america"><en>Boston</en><ru>Бостон</ru></entry>
  <entry key="TEAM_B" tag="street"><en>B</en><ru>Б</ru></entry>
  <!-- comments and any entry element name are fine -->
  <item key="NEW_YORK" tag="league2_america"><en>New York</en><ru>Нью-Йорк</ru></item>
  <entry key="NO_TAG" tag=""><en>none</en></entry>
  <entry key="MARKUP"><en><![CDATA[<color=red>x</color>]]> &amp; &lt;b&gt;</en></entry>
  <entry key="NESTED"><en>one <b>two</b> three</en></entry>
  <entry key="FOULS"><en>Fouls: {0}</en><ru>Фолы: {0}</ru></entry>
</data>)";

// Repeats HELLO with an English text only, so the Russian one of the first file must survive.
// TEAM_A and BOSTON come again under the same tags, which must not list them twice.
const char* SecondFile = R"(<data>
  <entry key="HELLO"><en>Hi</en></entry>
  <entry key="TEAM_A" tag="street"><en>A</en><ru>А</ru></entry>
  <entry key="CHICAGO" tag="league1_america"><en>Chicago</en><ru>Чикаго</ru></entry>
  <entry key="TEAM_C" tag="street"><en>C</en><ru>В</ru></entry>
  <entry key="BOSTON" tag="league3_america"><en>Boston</en><ru>Бостон</ru></entry>
</data>)";

class LocalizationTest : public ::testing::Test {
protected:
    // The order of the two calls matters: the second file's HELLO replaces the first one's, and
    // the tag lists follow the reading order.
    void SetUp() override {
        auto t = std::make_shared<TextTables>();
        t->AddFile("Main.xml", MainFile);
        t->AddFile("Second.xml", SecondFile);
        tables = t;
    }
    // Makes a new manager on each call, so a test can have both languages over the same tables.
    LocalizationManager Manager(LanguageKind language) { return LocalizationManager(tables, language); }

    std::shared_ptr<const TextTables> tables;
};

TEST_F(LocalizationTest, LookupsFallBackToEnglishWithALogLine) {
    struct Case {
        LanguageKind language;
        const char* key;
        const char* text;
        bool fallback;
    };
    // Only ONLY_EN asked for in Russian falls back. HELLO shows that texts are replaced per
    // language: English gives the later Hi, Russian still the first file's text.
    for (Case c : {Case{LanguageKind::English, "ONLY_EN", "Only English", false},
                   {LanguageKind::Russian, "TEAM_A", "А", false},
                   {LanguageKind::Russian, "ONLY_EN", "Only English", true},
                   {LanguageKind::Russian, "HELLO", "Привет", false},
                   {LanguageKind::English, "HELLO", "Hi", false}, // the later file wins
                   {LanguageKind::English, "MARKUP", "<color=red>x</color> & <b>", false},
                   {LanguageKind::English, "NESTED", "one two three", false}}) {
        // One capture per row, so the count below covers a single lookup.
        Engine::LogCapture log;
        EXPECT_EQ(Manager(c.language).GetText(c.key), c.text) << c.key;
        // The line names Russian even for the English rows, where it must be found zero times.
        std::string line = std::string("Failed to get text key '") + c.key + "' for language: Russian";
        EXPECT_EQ(log.Count(line), c.fallback ? 1 : 0) << c.key;
    }
}

TEST_F(LocalizationTest, AKeyMissingEverywhereIsShownAsItStandsAndLogged) {
    Engine::LogCapture log;
    EXPECT_EQ(Manager(LanguageKind::Russian).GetText("NOWHERE"), "NOWHERE");
    // The arguments also fill a key that stands in for its text, so the {0} in the key itself
    // becomes 3.
    EXPECT_EQ(Manager(LanguageKind::English).GetText("NOWHERE_{0}", 3), "NOWHERE_3");
    EXPECT_TRUE(log.ContainsError("Key - NOWHERE is not present in dictionary"));
}

TEST_F(LocalizationTest, ALanguageWithoutATableFallsBackLikeAMissingKey) {
    // No Russian element is read at all, so the language has no table, rather than a table without
    // the key.
    auto englishOnly = std::make_shared<TextTables>();
    englishOnly->AddFile("En.xml", R"(<data><entry key="K"><en>English text</en></entry></data>)");
    Engine::LogCapture log;
    LocalizationManager manager(englishOnly, LanguageKind::Russian);
    EXPECT_EQ(manager.GetText("K"), "English text");
    EXPECT_TRUE(log.Contains("Failed to get text key 'K' for language: Russian"));
}

TEST_F(LocalizationTest, ArgumentsFillTheTextAndAMismatchKeepsIt) {
    auto ru = Manager(LanguageKind::Russian);
    EXPECT_EQ(ru.GetText("FOULS", 3), "Фолы: 3");
    // The number is written with a point in Russian too, not with a decimal comma.
    EXPECT_EQ(ru.GetText("FOULS", {2.5f}), "Фолы: 2.5");
    // Arguments without a placeholder are ignored.
    EXPECT_EQ(ru.GetText("HELLO", 1, "unused"), "Привет");
    Engine::LogCapture log;
    // An explicitly empty list leaves {0} without a value, so the text comes back unfilled and the
    // error names the key.
    EXPECT_EQ(ru.GetText("FOULS", std::vector<Core::Localization::FormatArg>{}), "Фолы: {0}");
    EXPECT_TRUE(log.ContainsError("FOULS"));
}

TEST_F(LocalizationTest, DuplicatesAreLoggedAndListedOnce) {
    Engine::LogCapture log;
    // Builds its own tables because the fixture's were read in SetUp, before this capture existed.
    TextTables t;
    t.AddFile("Main.xml", MainFile);
    t.AddFile("Second.xml", SecondFile);
    // HELLO has no tag, so only its repeated text is reported; the two tagged keys are also
    // reported for their lists.
    EXPECT_TRUE(log.Contains("Key HELLO already added"));
    EXPECT_TRUE(log.Contains("Key TEAM_A already listed under tag street"));
    EXPECT_TRUE(log.Contains("Key BOSTON already listed under tag league3_america"));
}

TEST_F(LocalizationTest, TagsKeepReadingOrderAndSuffixListsFollowFirstAppearance) {
    auto manager = Manager(LanguageKind::English);
    EXPECT_EQ(manager.GetTextKeysByTag("street"), (std::vector<std::string>{"TEAM_A", "TEAM_B", "TEAM_C"}));
    // Keys are grouped by tag in the order the tags were first read, here league3, league2,
    // league1, and not sorted by name or number.
    EXPECT_EQ(manager.GetTextKeysWithTagSuffix("_america"),
              (std::vector<std::string>{"BOSTON", "NEW_YORK", "CHICAGO"}));
    // A whole tag is also a suffix of itself.
    EXPECT_EQ(manager.GetTextKeysWithTagSuffix("league1_america"), (std::vector<std::string>{"CHICAGO"}));
    EXPECT_TRUE(manager.GetTextKeysWithTagSuffix("_europe").empty());
    EXPECT_EQ(tables->Tags(),
              (std::vector<std::string>{"street", "league3_america", "league2_america", "league1_america"}));
    // Asking for one exact tag that does not exist throws, while a suffix that matches nothing
    // gives an empty list.
    EXPECT_THROW(manager.GetTextKeysByTag("travelling"), std::out_of_range);
    // The stored list itself, not a copy.
    EXPECT_EQ(&manager.GetTextKeysByTag("street"), &manager.GetTextKeysByTag("street"));
}

TEST(TextTablesTest, ABrokenFileNamesItsFileAndLineAndAddsNothing) {
    struct Case {
        const char* content;
        int line;
        const char* fragment;
    };
    for (Case c :
         {Case{"<data>\n<entry key=\"A\"><en>a</en></entry>\n<entry key=\"B\"><en>b</entry>\n</data>", 3, "mismatch"},
          {"<root>\n<entry key=\"A\"><en>a</en></entry>\n</root>", 1, "not 'data'"},
          {"<data>\n<entry key=\"A\"><en>a</en></entry>\n<entry><en>no key</en></entry>\n</data>", 3, "without a key"},
          {"<data>\n\n<entry key=\"A\">\n<de>Hallo</de></entry>\n</data>", 4, "Unknown language 'de'"},
          {"", 1, ""}}) {
        TextTables t;
        try {
            t.AddFile("Texts/Broken.xml", c.content);
            // Reached only when AddFile did not throw.
            ADD_FAILURE() << "no error for " << c.content;
        } catch (const TextTableError& e) {
            EXPECT_EQ(e.File(), "Texts/Broken.xml");
            EXPECT_EQ(e.Line(), c.line) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Texts/Broken.xml:"), std::string::npos);
        }
        // Entry A is read before the fault in some rows, yet no English table may exist: a file is
        // added whole or not at all.
        EXPECT_EQ(t.GetTable(LanguageKind::English), nullptr);
        EXPECT_TRUE(t.Files().empty());
    }
}

TEST(StoredLanguageTest, OnlyTheTwoLanguageNamesAreAccepted) {
    Engine::HeadlessRuntime runtime;
    struct Case {
        const char* stored;
        LanguageKind language;
        const char* line;
        bool error;
    };
    // A null pointer means nothing was ever stored, which gives English. Numbers and a name in the
    // wrong case are not accepted as languages; they are logged as errors and give English as
    // well.
    for (Case c : {Case{nullptr, LanguageKind::English, "", false},
                   {"Russian", LanguageKind::Russian, "Current language: Russian", false},
                   {"English", LanguageKind::English, "Current language: English", false},
                   {"1", LanguageKind::English, "Failed to parse current language: 1. Exception: ", true},
                   {"2", LanguageKind::English, "Failed to parse current language: 2. Exception: ", true},
                   {"russian", LanguageKind::English, "Failed to parse current language: russian", true},
                   {"", LanguageKind::English, "Failed to parse current language: . Exception: ", true}}) {
        // Clears what the row before stored, or the row with nothing stored would depend on its
        // place in the table.
        Engine::Preferences::DeleteAll();
        if (c.stored) Engine::Preferences::SetString(LocalizationManager::CurrentLanguageKey, c.stored);
        Engine::LogCapture log;
        EXPECT_EQ(LocalizationManager::StoredLanguage(), c.language) << (c.stored ? c.stored : "(none)");
        if (*c.line) {
            EXPECT_TRUE(c.error ? log.ContainsError(c.line) : log.Contains(c.line)) << c.line;
        }
    }
}

TEST(StoredLanguageTest, ChangeLanguageStoresTheNameAndRefusesOtherValues) {
    Engine::HeadlessRuntime runtime;
    LocalizationManager manager(std::make_shared<TextTables>(), LanguageKind::English);
    manager.ChangeLanguage(LanguageKind::Russian);
    EXPECT_EQ(manager.CurrentLanguage(), LanguageKind::Russian);
    // Reads by the literal key, so renaming the key, which would lose the players' stored choice,
    // fails here.
    EXPECT_EQ(Engine::Preferences::GetString("CurrentLanguage"), "Russian");
    manager.ChangeLanguage(LanguageKind::English);
    EXPECT_EQ(Engine::Preferences::GetString("CurrentLanguage"), "English");
    // The value 2 lies outside the two languages. The call must throw and leave the current
    // language as it was.
    EXPECT_THROW(manager.ChangeLanguage(static_cast<LanguageKind>(2)), std::out_of_range);
    EXPECT_EQ(manager.CurrentLanguage(), LanguageKind::English);
}

// A temporary assets folder with its own text tables.
class AssetsFolder {
public:
    // Must be made inside a running test, because the folder takes that test's name and there is
    // no current test elsewhere. The old assets folder is remembered before the new one is set.
    explicit AssetsFolder(const std::vector<std::pair<std::string, std::string>>& texts)
        : previous(Engine::Resources::AssetsDir()),
          dir(std::filesystem::temp_directory_path() /
              ("courtcall-texts-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(dir / "Texts");
        // Each stream is a temporary, closed at the end of its statement, so the files are
        // complete before the assets folder is switched.
        for (const auto& [name, content] : texts)
            std::ofstream(dir / "Texts" / name) << content;
        Engine::Resources::SetAssetsDir(dir.string());
    }
    // The old folder is set again before this one is deleted, so the resources never point to a
    // removed folder.
    ~AssetsFolder() {
        Engine::Resources::SetAssetsDir(previous);
        std::filesystem::remove_all(dir);
    }

private:
    std::string previous;
    std::filesystem::path dir;
};

TEST(LocalizationSceneTest, OneManagerLivesForTheRunAndReadsTheStoredLanguage) {
    // Declared before the runtime and so destroyed after it: the files exist for as long as the
    // runtime does. The text file must be passed over, as the list of files below shows.
    AssetsFolder assets({{"A.xml", MainFile}, {"B.xml", SecondFile}, {"notes.txt", "not a table"}});
    Engine::HeadlessRuntime runtime;
    // Stored before the scene is loaded, since the manager reads the language when it is created
    // there.
    Engine::Preferences::SetString("CurrentLanguage", "Russian");
    auto build = [](Engine::Scene& s) { s.Root()->AddChild("Texts")->AddComponent<LocalizationManager>(); };
    runtime.LoadSceneNow("First", build);
    auto* first = runtime.FindComponent<LocalizationManager>(true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->CurrentLanguage(), LanguageKind::Russian);
    EXPECT_EQ(first->GetText("HELLO"), "Привет");
    EXPECT_EQ(first->Tables().Files(), (std::vector<std::string>{"Texts/A.xml", "Texts/B.xml"}));
    first->ChangeLanguage(LanguageKind::English);
    // The second scene builds a manager of its own. After one step only the first may be left,
    // still with the English chosen at run time.
    runtime.LoadSceneNow("Second", build);
    runtime.Step();
    auto all = runtime.FindAllComponents<LocalizationManager>(true);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], first);
    EXPECT_EQ(first->CurrentLanguage(), LanguageKind::English);
}

TEST(LocalizationSceneTest, ABrokenTableStopsTheGameWithItsFileAndLine) {
    AssetsFolder assets({{"A.xml", MainFile}, {"B.xml", "<data>\n<entry key=\"X\"><en>x</en>\n</data>"}});
    Engine::HeadlessRuntime runtime;
    Engine::LogCapture log;
    runtime.LoadSceneNow("Start",
                         [](Engine::Scene& s) { s.Root()->AddChild("Texts")->AddComponent<LocalizationManager>(); });
    EXPECT_TRUE(runtime.IsQuitRequested());
    EXPECT_EQ(runtime.ExitCode(), 1);
    EXPECT_TRUE(log.ContainsError("Texts/B.xml:3:"));
    // Nothing of the tables read before the broken one is used.
    auto* manager = runtime.FindComponent<LocalizationManager>(true);
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->HasText("HELLO"));
}

} // namespace

namespace {

// Damaged or hostile tables: deep nesting cannot exhaust the stack, and a large table loads in one pass (the
// texts of nested elements still join in document order).
TEST(TextTablesLimitsTest, DeepNestingAndManyEntriesLoad) {
    // Deep enough that a reader calling itself once per level would run out of stack.
    constexpr int Depth = 200'000;
    std::string deep = R"(<data><entry key="DEEP"><en>a)";
    for (int i = 0; i < Depth; ++i)
        deep += "<b>";
    // The z sits in the innermost element and the a before the outermost, so az shows that the
    // text of every level is joined in order.
    deep += "z";
    for (int i = 0; i < Depth; ++i)
        deep += "</b>";
    deep += "</en></entry></data>";
    Core::Localization::TextTables tables;
    tables.AddFile("Deep.xml", deep);
    EXPECT_EQ(*tables.Find(LanguageKind::English, "DEEP"), "az");

    std::string many = "<data>";
    for (int i = 0; i < 20'000; ++i)
        many += "<entry key=\"K" + std::to_string(i) + "\" tag=\"t\"><en>" + std::to_string(i) + "</en></entry>\n";
    many += "<entry key=\"K7\" tag=\"t\"><en>again</en></entry>\n<entry tag=\"t\"><en>no key</en></entry></data>";
    Core::Localization::TextTables large;
    try {
        large.AddFile("Many.xml", many);
        ADD_FAILURE() << "an entry without a key was taken";
    } catch (const Core::Localization::TextTableError& e) {
        EXPECT_EQ(e.Line(), 20'002);
    }
    // Cuts out just the entry without a key: it alone starts with its tag attribute, the others
    // with their key.
    many.replace(many.find("<entry tag"), std::string("<entry tag=\"t\"><en>no key</en></entry>").size(), "");
    Engine::LogCapture log;
    // Uses the same tables on purpose. Had the failed reading left entries behind, each key would
    // now be reported as listed twice, not K7 alone.
    large.AddFile("Many.xml", many);
    EXPECT_EQ(large.KeysOfTag("t")->size(), 20'000u);
    // A later text also wins within one file, though its key is listed once.
    EXPECT_EQ(*large.Find(LanguageKind::English, "K7"), "again");
    EXPECT_EQ(log.Count("already listed under tag t"), 1);
}

} // namespace
