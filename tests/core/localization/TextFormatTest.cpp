#include "core/localization/TextFormat.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using Core::Localization::Format;
using Core::Localization::FormatArg;
using Core::Localization::FormatError;

struct Case {
    const char* pattern;
    std::vector<FormatArg> args;
    const char* expected;
};

TEST(TextFormatTest, PlaceholdersNumbersAndEscapes) {
    const std::vector<Case> cases = {
        {"{0:D2}:{1:D2}", {3, 45}, "03:45"},
        {"{0:D2}", {-3}, "-03"},
        {"{0:D2}", {123}, "123"},
        // Half away from zero on the value as stored.
        {"{0:0.0}", {2.95f}, "3.0"},
        {"{0:0.0}", {4.25f}, "4.3"},
        {"{0:0.0}", {4.25}, "4.3"},
        {"{0:0.0}", {-4.25}, "-4.3"},
        {"{0:0.0}", {0.15}, "0.1"},  // the double lies just below 0.15
        {"{0:0.0}", {0.15f}, "0.2"}, // the float lies just above
        {"{0:0.0}", {9.96}, "10.0"},
        {"{0:0.0}", {-0.04}, "0.0"},
        {"{0:0.0}", {5}, "5.0"},
        {"{0:0.0}", {1e-300}, "0.0"},
        {"{0:F1}", {2.25}, "2.3"},
        {"{0:0.##}", {2.5}, "2.5"},
        {"{0:0.##}", {2.0}, "2"},
        {"{0:0}%", {49.5}, "50%"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N0}", {1234.5}, "1,235"},
        {"{0:N2}", {1234.5}, "1,234.50"},
        {"{0:N}", {1000}, "1,000.00"},
        {"{0:N0}", {LLONG_MIN}, "-9,223,372,036,854,775,808"},
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0:#,##0}", {0}, "0"},
        {"{0}", {2.95f}, "2.95"},
        {"{0}", {0.1}, "0.1"},
        {"{0}", {3}, "3"},
        {"{0} {1}", {true, "Судья"}, "True Судья"},
        {"{0:D2}", {"text ignores formats"}, "text ignores formats"},
        {"{1} {0} {1}", {"a", "b"}, "b a b"},
        {"{{{0}}} {{}}", {5}, "{5} {}"},
        {"[{0,5}] [{0,-5}]", {42}, "[   42] [42   ]"},
        {"[{0,3}]", {"Яд"}, "[ Яд]"},
        {"Счёт {0:D2}", {7}, "Счёт 07"},
        {"no placeholders", {}, "no placeholders"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.pattern, c.args), c.expected) << c.pattern;
}

TEST(TextFormatTest, MalformedPlaceholdersFail) {
    const std::vector<Case> cases = {
        {"{", {1}, ""},          {"{0", {1}, ""},       {"}", {1}, ""},    {"a } b", {1}, ""},
        {"{x}", {1}, ""},        {"{1}", {1}, ""},      {"{0}", {}, ""},   {"{0:D2}", {2.5}, ""},
        {"{0:Q}", {1}, ""},      {"{0:D123}", {1}, ""}, {"{0,}", {1}, ""}, {"{0:0.#0}", {1.5}, ""},
        {"{99999999}", {1}, ""}, {"{0:{1}}", {1}, ""},  {"{ 0}", {1}, ""},
    };
    for (const Case& c : cases)
        EXPECT_THROW(Format(c.pattern, c.args), FormatError) << c.pattern;
}

TEST(TextFormatTest, AMismatchedTextStaysAsItStandsAndIsLogged) {
    Engine::LogCapture log;
    std::vector<FormatArg> args{1};
    EXPECT_EQ(Core::Localization::FormatOrKeep("Fouls: {0} of {1}", args, "FOULS_LABEL"), "Fouls: {0} of {1}");
    EXPECT_TRUE(log.ContainsError("FOULS_LABEL"));
    EXPECT_EQ(Core::Localization::FormatOrKeep("Fouls: {0}", args, "FOULS_LABEL"), "Fouls: 1");
}

} // namespace
