/*
 * Follows label text from markup to placed lines. Parsing turns a string into runs, each with its
 * own text and style; layout then wraps, shrinks and positions those runs in a rectangle and
 * reports boxes for the links. The parser tests compare runs with expected ones, and the layout
 * tests feed parsed runs on with an approximate measurer, so widths can be worked out by hand and
 * need no font.
 */
#include "engine/RichText.h"
#include "engine/Platform.h"

#include <gtest/gtest.h>
#include <set>

using namespace Engine;

namespace {

struct RunExpect {
    // The defaults describe plain text, so a case names boldness or a link only where it expects
    // one.
    RunExpect(std::string t, std::uint32_t c, bool b = false, std::string l = "")
        : text(std::move(t)), rgb(c), bold(b), link(std::move(l)) {}
    std::string text;
    std::uint32_t rgb;
    bool bold;
    std::string link;
};

struct MarkupCase {
    const char* name;
    const char* markup;
    std::vector<RunExpect> runs;
};

class MarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTest, Parses) {
    TextStyle base;
    // White is the base colour, so a run expected as 0xFFFFFF is one that no colour tag touched.
    base.color = Color::Rgb(0xFFFFFF);
    auto runs = ParseRichText(GetParam().markup, base);
    // Stops here on a mismatch, because the loop indexes the expected runs by the parsed ones.
    ASSERT_EQ(runs.size(), GetParam().runs.size()) << GetParam().markup;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto& want = GetParam().runs[i];
        EXPECT_EQ(runs[i].text, want.text) << i;
        EXPECT_EQ(runs[i].style.color, Color::Rgb(want.rgb)) << i;
        EXPECT_EQ(runs[i].style.bold, want.bold) << i;
        EXPECT_EQ(runs[i].style.link, want.link) << i;
    }
}

// A tag the parser does not take stays in the text letter for letter, and so does its closing tag,
// as with the bad colour and the unknown tag. A closing tag returns to the style around it, so the
// nested case gives five runs: red, bold red, bold blue, bold red, red. A tag that is never closed
// holds to the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkupTest,
    ::testing::Values(
        MarkupCase{"Hex", "a<color=#DC143C>b</color>c", {{"a", 0xFFFFFF}, {"b", 0xDC143C}, {"c", 0xFFFFFF}}},
        MarkupCase{"Name", "<color=green>ok</color>", {{"ok", 0x00FF00}}},
        MarkupCase{"HexWithAlpha", "<color=#90EE90FF>x</color>", {{"x", 0x90EE90}}},
        MarkupCase{
            "Nested",
            "<color=red>r<b>rb<color=#0000FF>bb</color>rb</b>r</color>",
            {{"r", 0xFF0000}, {"rb", 0xFF0000, true}, {"bb", 0x0000FF, true}, {"rb", 0xFF0000, true}, {"r", 0xFF0000}}},
        MarkupCase{"Link",
                   "see <link=https://a.b>here</link>!",
                   {{"see ", 0xFFFFFF}, {"here", 0xFFFFFF, false, "https://a.b"}, {"!", 0xFFFFFF}}},
        MarkupCase{"CutTag", "score <color=#12", {{"score <color=#12", 0xFFFFFF}}},
        MarkupCase{"BadColour", "<color=#GGHHII>x</color>", {{"<color=#GGHHII>x</color>", 0xFFFFFF}}},
        MarkupCase{"UnknownTag", "<blink>x</blink>", {{"<blink>x</blink>", 0xFFFFFF}}},
        MarkupCase{"StrayClose", "a</color>b", {{"a</color>b", 0xFFFFFF}}},
        MarkupCase{"OpenToTheEnd", "<color=yellow>rest", {{"rest", 0xFFFF00}}},
        MarkupCase{"LessThanInText", "3 < 4 > 2", {{"3 < 4 > 2", 0xFFFFFF}}},
        MarkupCase{"Escaped", "&lt;b&gt;me&amp;you", {{"<b>me&you", 0xFFFFFF}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextTest, SizeTagsTakeAPositiveNumberUpTo400) {
    struct SizeCase {
        const char* markup;
        float size; // 0: the tag is not taken and shows as text
    };
    // A "px" suffix, a bare fraction and an exponent are taken, so 4e1 is 40. The upper limit is
    // inclusive: 400 passes and 401 does not. Another unit, a leading space or a missing number
    // makes the tag plain text.
    const SizeCase cases[] = {
        {"<size=30>x</size>", 30},   {"<size=30px>x</size>", 30}, {"<size=12.5>x</size>", 12.5f},
        {"<size=.5>x</size>", 0.5f}, {"<size=4e1>x</size>", 40},  {"<size=400>x</size>", 400},
        {"<size=401>x</size>", 0},   {"<size=0>x</size>", 0},     {"<size=-3>x</size>", 0},
        {"<size=abc>x</size>", 0},   {"<size=30pt>x</size>", 0},  {"<size=>x</size>", 0},
        {"<size=.>x</size>", 0},     {"<size= 30>x</size>", 0},
    };
    TextStyle base;
    base.size = 20;
    for (const auto& c : cases) {
        auto runs = ParseRichText(c.markup, base);
        ASSERT_FALSE(runs.empty()) << c.markup;
        if (c.size > 0) {
            EXPECT_EQ(runs[0].text, "x") << c.markup;
            EXPECT_FLOAT_EQ(runs[0].style.size, c.size) << c.markup;
        } else {
            // The refused tag is still at the front of the text, and the size stays at the base
            // value.
            EXPECT_EQ(runs[0].text.substr(0, 6), "<size=") << c.markup;
            EXPECT_FLOAT_EQ(runs[0].style.size, 20) << c.markup;
        }
    }
}

TEST(RichTextTest, EscapedUserTextShowsAsTypedAndOpensNothing) {
    // The typed text tries to close the label's own colour and to open a link and bold. A single
    // run in the label's colour shows that none of it acted as markup.
    std::string typed = "</color><link=file:///etc/passwd>Bob</link> & <b>";
    std::string label = "<color=#FFA500>" + EscapeMarkup(typed) + "</color>";
    auto runs = ParseRichText(label, TextStyle{});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, typed);
    EXPECT_EQ(runs[0].style.color, Color::Rgb(0xFFA500));
    EXPECT_TRUE(runs[0].style.link.empty());
    // Stripping removes the label's tags and also turns the escapes back into the typed
    // characters.
    EXPECT_EQ(StripMarkup(label), typed);
}

TEST(RichTextTest, LinkBoxesCoverTheLinkTextOnEveryLine) {
    ApproxMeasurer measurer; // 0.55 x size per character
    TextStyle base;
    base.size = 20; // 11 px per character
    auto runs = ParseRichText("ab <link=x>cd ef</link>", base);
    TextLayoutOptions options;
    options.valign = TextVAlign::Top;
    // 55 px holds "ab cd" (5 characters); "ef" wraps.
    TextLayout layout = LayoutText(runs, Rect{0, 0, 55, 200}, options, measurer);
    // A link that wraps gets one box for each line. "ab " puts the first at 3 x 11 = 33 with a
    // width of 2 x 11 = 22, and the second starts the next line at 0.
    ASSERT_EQ(layout.links.size(), 2u);
    EXPECT_EQ(layout.links[0].id, "x");
    EXPECT_FLOAT_EQ(layout.links[0].box.x, 33);
    EXPECT_FLOAT_EQ(layout.links[0].box.w, 22);
    EXPECT_FLOAT_EQ(layout.links[1].box.x, 0);
    EXPECT_GT(layout.links[1].box.y, layout.links[0].box.y);
}

TEST(RichTextTest, LongWordsBreakBetweenCodePoints) {
    ApproxMeasurer measurer;
    TextStyle base;
    base.size = 20;
    auto runs = ParseRichText("Судьясудьясудья", base);
    // Fifteen letters of 11 px need 165, and a line of 60 holds five, so the word has to break
    // although it has no space.
    TextLayout layout = LayoutText(runs, Rect{0, 0, 60, 400}, TextLayoutOptions{}, measurer);
    std::string joined;
    for (const auto& run : layout.runs)
        joined += run.text;
    // Joining the pieces gives back the exact word, so no letter was cut in its bytes, lost or
    // added.
    EXPECT_EQ(joined, "Судьясудьясудья");
    EXPECT_GT(layout.runs.size(), 1u);
}

TEST(RichTextTest, ShrinksToFitWhenAllowed) {
    ApproxMeasurer measurer;
    TextStyle base;
    base.size = 40;
    // 35 characters at 22 px are 770 wide, so fitting 300 takes a scale of about 0.39, which the
    // minimum of 0.3 allows.
    auto runs = ParseRichText("a very long title that will not fit", base);
    TextLayoutOptions options;
    options.wrap = false;
    options.minScale = 0.3f;
    TextLayout layout = LayoutText(runs, Rect{0, 0, 300, 60}, options, measurer);
    EXPECT_LT(layout.scale, 1.0f);
    EXPECT_LE(layout.width, 300.5f);
}

// A wrapping label that may shrink keeps a long figure whole while shrinking is enough, and breaks it only once
// it has reached its smallest size.
TEST(RichTextTest, AWrappingLabelShrinksBeforeItSplitsAWord) {
    ApproxMeasurer measurer;
    TextStyle base;
    base.size = 40;
    auto runs = ParseRichText("Money\n973,456,426", base);
    // Counts lines by their distinct tops, since one line can hold several runs.
    auto lines = [](const TextLayout& layout) {
        std::set<float> ys;
        for (const auto& run : layout.runs)
            ys.insert(run.box.y);
        return ys.size();
    };
    const float figureWidth = measurer.Width("973,456,426", 40, false, false);
    TextLayoutOptions options;
    options.minScale = 0.6f;
    // The figure needs a scale of about 0.8 here, which is above the minimum of 0.6, so it can
    // stay whole.
    TextLayout shrunk = LayoutText(runs, Rect{0, 0, figureWidth * 0.8f, 400}, options, measurer);
    EXPECT_EQ(lines(shrunk), 2u) << "the caption and the whole figure";
    EXPECT_LT(shrunk.scale, 1.0f);
    EXPECT_LE(shrunk.width, figureWidth * 0.8f + 0.5f);

    // Fitting would take a scale of 0.4; shrinking stops at 0.6 and the figure has to break.
    TextLayout broken = LayoutText(runs, Rect{0, 0, figureWidth * 0.4f, 400}, options, measurer);
    EXPECT_FLOAT_EQ(broken.scale, 0.6f);
    EXPECT_GT(lines(broken), 2u) << "too narrow even at the smallest size: the figure is split";
}

} // namespace
