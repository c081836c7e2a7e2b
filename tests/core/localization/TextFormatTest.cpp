/*
 * Pins the formatter's output for well-formed patterns, its failure on malformed ones, and the
 * spelling of real numbers. Format throws FormatError on a bad pattern, while FormatOrKeep hands
 * the pattern back and logs the key it was given. Reals in their default spelling are compared
 * with std::to_chars, first on chosen values and then on random ones drawn from a fixed seed, so
 * that a failure repeats.
 */
#include "core/localization/TextFormat.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Core::Localization::Format;
using Core::Localization::FormatArg;
using Core::Localization::FormatError;

// The malformed-pattern test does not read expected; it checks only that the call throws.
struct Case {
    const char* pattern;
    std::vector<FormatArg> args;
    const char* expected;
};

TEST(TextFormatTest, PlaceholdersNumbersAndEscapes) {
    // D2 pads the digits and not the sign, so -3 gives -03, and it does not cut 123. 4.25 is exact
    // in binary, a true tie, and goes up to 4.3 where rounding to even would give 4.2. A negative
    // value that rounds to zero loses its sign: -0.04 gives 0.0. LLONG_MIN has no positive
    // counterpart in its type, so plain negation would overflow. Widths count letters and not
    // bytes: "Яд" takes four bytes in UTF-8, yet {0,3} still adds one space.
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
    // Covers unclosed and stray braces, an index that is no number or has no argument, D applied
    // to a real, a three-digit precision, an alignment without a width, a 0 after a # in the
    // decimals, and a space before the index.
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
    // The capture has to exist before the call whose error it looks for.
    Engine::LogCapture log;
    std::vector<FormatArg> args{1};
    // One argument meets two placeholders. The whole pattern comes back, so even {0}, which does
    // have a value, stays unfilled.
    EXPECT_EQ(Core::Localization::FormatOrKeep("Fouls: {0} of {1}", args, "FOULS_LABEL"), "Fouls: {0} of {1}");
    EXPECT_TRUE(log.ContainsError("FOULS_LABEL"));
    EXPECT_EQ(Core::Localization::FormatOrKeep("Fouls: {0}", args, "FOULS_LABEL"), "Fouls: 1");
}

// The default spelling of a real is built from printf and strtod; the standard library's shortest form is the
// reference it must match digit for digit, on chosen values and on random bit patterns of every magnitude.
template <class Real> std::string Reference(Real v) {
    // to_chars writes no terminator, so the string is built from the end pointer it returns. The
    // shortest form of a double takes at most 24 characters, well inside the buffer.
    char buffer[512];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

TEST(TextFormatTest, DefaultSpellingOfRealsIsTheShortestThatReadsBack) {
    // Values at the edges of spelling and precision: both zeros, sizes around the change from
    // plain digits to an exponent, the smallest subnormal 5e-324 and the smallest normal, 2 to the
    // power -1022. 9007199254740993 is 2 to the power 53 plus one, which a double cannot hold; it
    // is stored as 9007199254740992.
    const std::vector<double> doubles = {0.0,
                                         -0.0,
                                         0.1,
                                         0.3,
                                         1.0 / 3,
                                         2.5,
                                         100,
                                         1e15,
                                         1e16,
                                         1e21,
                                         1e22,
                                         1e23,
                                         123456789012345680000.0,
                                         9007199254740993.0,
                                         0.001,
                                         1e-5,
                                         5e-324,
                                         std::numeric_limits<double>::max(),
                                         std::ldexp(1.0, 60),
                                         std::ldexp(1.0, -1022),
                                         4.35,
                                         -17.25};
    for (double v : doubles)
        EXPECT_EQ(Core::Localization::FormatValue(v, ""), Reference(v)) << Reference(v);
    // 16777216 is 2 to the power 24, from where neighbouring floats lie two apart, and 1e-45f is
    // read as the smallest subnormal float.
    const std::vector<float> floats = {
        0.3f, 2.95f, 4.25f, 16777216.0f, 16777218.0f, 1e10f, 3e38f, 1e-45f, std::ldexp(1.0f, 30), 0.1f, 123456.7f};
    for (float v : floats)
        EXPECT_EQ(Core::Localization::FormatValue(v, "R"), Reference(v)) << Reference(v);

    Engine::Random::Seed(20);
    for (int i = 0; i < 5000; ++i) {
        // One draw serves both types: the double takes all 64 bits and the float the upper 32.
        auto bits = Engine::Random::NextU64();
        double d = std::bit_cast<double>(bits);
        float f = std::bit_cast<float>(std::uint32_t(bits >> 32));
        // A pattern with all exponent bits set is an infinity or a NaN and is skipped, about one
        // double in 2048 and one float in 256.
        if (std::isfinite(d)) {
            ASSERT_EQ(Core::Localization::FormatValue(d, "G"), Reference(d)) << Reference(d);
        }
        if (std::isfinite(f)) {
            ASSERT_EQ(Core::Localization::FormatValue(f, "G"), Reference(f)) << Reference(f);
        }
        // Magnitudes a text shows: a few digits either side of the point.
        double shown = std::round(double(Engine::Random::Range(-1e6f, 1e6f)) * 100) / 100;
        // Rounding to hundredths gives values such as 1234.56, which must come back in their short
        // form without trailing digits of binary error.
        ASSERT_EQ(Core::Localization::FormatValue(shown, ""), Reference(shown)) << Reference(shown);
    }
}

} // namespace
