/*
 * Checks the text tables under Texts as data: each file parses alone and all of them load
 * together, English and Russian hold the same keys with the same placeholder indices, and a few
 * keys are present in Russian. Placeholders are found by a small regex scan made here, and the
 * formatter is then run on the same texts as a second check.
 */
#include "core/localization/LocalizationManager.h"
#include "core/localization/TextFormat.h"
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

using Core::Localization::LanguageKind;
using Core::Localization::TextTables;

// Returns distinct indices, so order and repetition do not matter: "{1} {0} {1}" and "{0} {1}"
// both give 0 and 1.
std::set<int> PlaceholderIndices(const std::string& text) {
    // The digits must be followed by a comma, a colon or the closing brace, so {0}, {0,5} and
    // {0:D2} all yield 0.
    static const std::regex placeholder(R"(\{(\d+)[,:}])");
    std::set<int> indices;
    // "{{0}}" is an escaped brace pair, not a placeholder.
    std::string unescaped = std::regex_replace(text, std::regex(R"(\{\{|\}\})"), "");
    for (std::sregex_iterator it(unescaped.begin(), unescaped.end(), placeholder), end; it != end; ++it)
        indices.insert(std::stoi((*it)[1]));
    return indices;
}

// Every table of every area is read the way the game reads it at start, so a slip in any of them fails here,
// naming its file and line.
TEST(ShippedTablesTest, EveryTableParses) {
    auto files = Engine::Resources::ListFolder("Texts");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        // The length is tested first: for a name under four characters size() - 4 would wrap round
        // and substr would throw.
        if (file.size() < 4 || file.substr(file.size() - 4) != ".xml") {
            ADD_FAILURE() << file << " is not a text table (only .xml files belong under Texts)";
            continue;
        }
        TextTables one;
        EXPECT_NO_THROW(one.AddFile(file, Engine::Resources::LoadText(file).value_or(""))) << file;
    }
    EXPECT_NO_THROW(TextTables::Shipped());
}

TEST(ShippedTablesTest, EveryTextIsInBothLanguagesWithTheSamePlaceholders) {
    auto tables = TextTables::Shipped();
    const auto* english = tables->GetTable(LanguageKind::English);
    const auto* russian = tables->GetTable(LanguageKind::Russian);
    // Fatal, because both pointers are dereferenced below.
    ASSERT_TRUE(english && russian);
    for (const auto& [key, text] : *english) {
        auto ru = russian->find(key);
        if (ru == russian->end()) {
            ADD_FAILURE() << key << " has no Russian text";
            continue;
        }
        std::set<int> indices = PlaceholderIndices(text);
        EXPECT_EQ(indices, PlaceholderIndices(ru->second)) << key << ": the two languages differ in placeholders";
        // rbegin on an empty set has no element to read, so such texts stop here. Indices 0 and 2
        // would make three arguments, as the highest one sets the count.
        if (indices.empty()) continue;
        // A text with placeholders must format with as many arguments as it names.
        std::vector<Core::Localization::FormatArg> args(std::size_t(*indices.rbegin() + 1), 1);
        for (const std::string* t : {&text, &ru->second})
            EXPECT_NO_THROW(Core::Localization::Format(*t, args)) << key << ": " << *t;
    }
    // The loop above walks the English keys, so a key found only in Russian shows up here.
    for (const auto& [key, text] : *russian)
        EXPECT_TRUE(english->count(key)) << key << " has no English text";
}

TEST(ShippedTablesTest, TheServicesKeysExist) {
    auto localization = Core::Localization::LocalizationManager::Standalone(LanguageKind::Russian);
    for (const char* key : {"RATE_TITLE", "LOADING_LABEL", "OK_BUTTON", "CANCEL_BUTTON", "CLOSE_BUTTON", "LOGS_TITLE",
                            "LOGS_EMPTY", "PLACEHOLDER_COMES_LATER", "PLACEHOLDER_MAIN_MENU_BUTTON"})
        EXPECT_TRUE(localization->Tables().Find(LanguageKind::Russian, key)) << key;
}

} // namespace
