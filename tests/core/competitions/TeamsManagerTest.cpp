/*
 * Checks the colours and ratings that TeamsManager gives to teams, both the fixed ones and those
 * drawn at random. The random cases seed the shared generator first, so their many draws repeat
 * from run to run.
 */
#include "core/competitions/TeamsManager.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Core::TeamColor;
using Core::TeamsManager;

TEST(TeamsManager, FixedColoursGiveWayToTheOtherTeamsColour) {
    struct Case {
        const char* team;
        // The colour the opponent already wears, or nothing when the team may take its first
        // choice.
        std::optional<TeamColor> except;
        TeamColor expected;
    };
    const Case cases[] = {
        {"UTAH_TEAM", std::nullopt, TeamColor::Blue},          {"SACRAMENTO_TEAM", TeamColor::Blue, TeamColor::Black},
        {"PHOENIX_TEAM", TeamColor::White, TeamColor::Red},    {"PHOENIX_TEAM", std::nullopt, TeamColor::White},
        {"AUSTRALIA_TEAM", TeamColor::Red, TeamColor::Yellow}, {"USA_TEAM", TeamColor::White, TeamColor::Blue},
    };
    // Phoenix shows both branches: white when nothing is excepted, red once white is taken.
    for (const Case& c : cases)
        EXPECT_EQ(TeamsManager::TryGetPredefinedColor(c.team, c.except), c.expected) << c.team;
}

TEST(TeamsManager, TeamsWithoutFixedColoursDrawOneOtherThanTheExcepted) {
    Engine::Random::Seed(4);
    std::set<TeamColor> seen;
    for (int i = 0; i < 300; ++i) {
        TeamColor home = TeamsManager::TryGetPredefinedColor("FIFTH_STREET_TEAM");
        TeamColor away = TeamsManager::TryGetPredefinedColor("DOCKSIDE_TEAM", home);
        EXPECT_NE(home, away);
        seen.insert(away);
    }
    // The away colour can never equal the home one, so seeing all six also proves that the home
    // colour varies.
    EXPECT_EQ(seen.size(), 6u) << "every colour can come up";
}

TEST(TeamsManager, RatingsAreFixedForAFewTeamsAndFreshDrawsForTheOthers) {
    int rating = -1;
    EXPECT_TRUE(TeamsManager::TryGetPredefinedTeamRating("SAN_FRANCISCO_TEAM", rating));
    EXPECT_EQ(rating, 92);
    EXPECT_TRUE(TeamsManager::TryGetPredefinedTeamRating("PHOENIX_TEAM", rating));
    EXPECT_EQ(rating, 80);
    EXPECT_FALSE(TeamsManager::TryGetPredefinedTeamRating("BOSTON_TEAM", rating));
    // A failed lookup overwrites the 80 left from Phoenix with 0.
    EXPECT_EQ(rating, 0);
    EXPECT_EQ(TeamsManager::GetTeamRating("USA_TEAM"), 95);

    Engine::Random::Seed(9);
    std::set<int> draws;
    for (int i = 0; i < 200; ++i) {
        int r = TeamsManager::GetTeamRating("BOSTON_TEAM");
        EXPECT_GE(r, 20);
        EXPECT_LE(r, 29);
        draws.insert(r);
    }
    // All ten values from 20 to 29 turn up, both ends included.
    EXPECT_EQ(draws.size(), 10u);
}

} // namespace
