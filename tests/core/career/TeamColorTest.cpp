/*
 * Checks the markup strings of the six team colours and measures their text variants against the
 * navy backgrounds. The first test pins exact strings and the error for a value outside the range.
 * The second parses each text colour first, because the contrast is computed from colours and not
 * from markup.
 */
#include "core/career/TeamColor.h"
#include "core/ui/Contrast.h"
#include "core/ui/Palette.h"
#include "engine/Math.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Core::TeamColor;

TEST(TeamColorTest, MarkupColorsAndTheirRange) {
    EXPECT_EQ(Core::GetTeamColorMarkup(TeamColor::Black), "#000000");
    EXPECT_EQ(Core::GetTeamColorMarkup(TeamColor::White), "white");
    EXPECT_EQ(Core::GetTeamColorMarkup(TeamColor::Green), "#32CD32");
    EXPECT_EQ(Core::GetTeamColorMarkup(TeamColor::Yellow), "#FFD700");
    EXPECT_EQ(Core::GetTeamColorMarkup(TeamColor::Red), "#DC143C");
    EXPECT_EQ(Core::GetTeamColorMarkup(TeamColor::Blue), "#1E90FF");
    // The loop below takes 0 to 5 as the colours, so 6 is the first value outside. Catching by
    // hand lets the message be examined too, and ADD_FAILURE is reached only when the call returns
    // normally.
    try {
        Core::GetTeamColorMarkup(static_cast<TeamColor>(6));
        ADD_FAILURE() << "no error for an unknown colour";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("color"), std::string::npos);
    }
}

// A team's name in text reads on every navy the panels use: a contrast of at least 4.5 to 1.
TEST(TeamColorTest, TeamNamesInTextReadOnTheNavyPanels) {
    for (Engine::Color back : {Core::UI::Palette::Navy, Core::UI::Palette::NavyLight, Core::UI::Palette::PanelBlue,
                               Core::UI::Palette::NavyDark}) {
        for (int i = 0; i < 6; ++i) {
            const auto color = static_cast<TeamColor>(i);
            auto text = Engine::ParseColor(Core::GetTeamTextColorMarkup(color));
            ASSERT_TRUE(text) << i;
            EXPECT_GE(Core::UI::ContrastRatio(*text, back), Core::UI::TextContrast)
                << Core::GetTeamTextColorMarkup(color);
        }
    }
}

} // namespace
