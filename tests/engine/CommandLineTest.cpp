/*
 * Checks that the option parser fills the variables bound to it and refuses bad input with an
 * exact message. Line binds the fields of one Parsed to a fresh parser, and Parse then writes into
 * them. A refusal arrives as a CommandLine::Error.
 */
#include "engine/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdint>

using Engine::CommandLine;

namespace {

// The starting values show what an option leaves when it is not given; matches starts at 0,
// outside its allowed range of 1 to 1000.
struct Parsed {
    bool json = false;
    std::string dir;
    std::string referee = "ignore";
    std::optional<std::uint64_t> seed;
    int matches = 0;
};

// The parser writes into p when Parse runs, after this function has returned, so p must outlive
// it.
CommandLine Line(Parsed& p) {
    CommandLine line;
    line.Flag("--json", p.json, "one JSON object")
        .Text("--data-dir", p.dir, "DIR")
        .Choice("--referee", p.referee, {"ignore", "perfect"})
        .Number("--seed", p.seed)
        .Number("--matches", p.matches, "", 1, 1000);
    return line;
}

TEST(CommandLineTest, ReadsEveryKindOfOption) {
    Parsed p;
    CommandLine line = Line(p);
    line.Parse({"--json", "--data-dir", "/tmp/x", "--referee", "perfect", "--seed", "18446744073709551615", "--matches",
                "1000"});
    EXPECT_TRUE(p.json);
    EXPECT_EQ(p.dir, "/tmp/x");
    EXPECT_EQ(p.referee, "perfect");
    // The largest 64-bit value must come through whole; one more is refused in the next test
    // instead of wrapping to 0.
    EXPECT_EQ(p.seed, UINT64_MAX);
    EXPECT_EQ(p.matches, 1000);
    EXPECT_TRUE(line.Seen("--seed"));
    EXPECT_FALSE(Parsed{}.seed.has_value());
}

// Each bad line is refused with a message that names the option and the value, never read as a default.
TEST(CommandLineTest, BadValuesAreRefusedWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--seed", "abc"}, "--seed takes a whole number, not 'abc'"},
        {{"--seed", "-1"}, "--seed takes a whole number, not '-1'"},
        {{"--seed", "12x"}, "--seed takes a whole number, not '12x'"},
        {{"--seed", ""}, "--seed takes a whole number, not ''"},
        {{"--seed", "18446744073709551616"}, "--seed takes a whole number, not '18446744073709551616'"},
        {{"--matches", "0"}, "--matches takes a whole number from 1 to 1000, not '0'"},
        {{"--matches", "1001"}, "--matches takes a whole number from 1 to 1000, not '1001'"},
        {{"--matches", " 5"}, "--matches takes a whole number from 1 to 1000, not ' 5'"},
        {{"--referee", "lenient"}, "--referee is one of ignore|perfect, not 'lenient'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--sed", "1"}, "unknown option '--sed'"},
    };
    for (const Case& c : cases) {
        Parsed p;
        try {
            Line(p).Parse(c.args);
            // Reached only if Parse did not throw.
            ADD_FAILURE() << c.message << ": accepted";
        } catch (const CommandLine::Error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(CommandLineTest, UnknownOptionsCanBeLeftToTheCaller) {
    Parsed p;
    // With true as the second argument an unknown option is handed back instead of thrown, and
    // parsing goes on to the options after it.
    EXPECT_EQ(Line(p).Parse({"--json", "--events", "--seed", "3"}, true), std::vector<std::string>{"--events"});
    EXPECT_EQ(p.seed, 3u);
}

TEST(CommandLineTest, HelpListsEveryOption) {
    Parsed p;
    std::string help = Line(p).Help();
    // Looks for pieces, not the whole text, so order and spacing between options stay free. The
    // choices are joined by a bar.
    for (const char* line :
         {"  --json", "one JSON object", "  --data-dir DIR", "  --referee ignore|perfect", "--seed N"})
        EXPECT_NE(help.find(line), std::string::npos) << line;
}

} // namespace
