#include "core/career/TeamColor.h"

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
    try {
        Core::GetTeamColorMarkup(static_cast<TeamColor>(6));
        ADD_FAILURE() << "no error for an unknown colour";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("color"), std::string::npos);
    }
}

} // namespace
