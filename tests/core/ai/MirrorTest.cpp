#include "AiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A player of a position by team and index in the team's list.
struct Spot {
    int x, y;
};
struct Position {
    const char* name;
    Spot home[5];
    Spot away[5];
    int carrier; // index in the home team, which has the ball
};

// The home team attacks from the left in these positions.
const Position Positions[] = {
    {"an attack through the middle",
     {{12, 5}, {10, 10}, {12, 15}, {17, 7}, {18, 12}},
     {{22, 6}, {21, 11}, {23, 14}, {16, 9}, {15, 13}},
     3},
    {"the carrier near the basket",
     {{16, 4}, {14, 11}, {17, 16}, {24, 8}, {22, 13}},
     {{26, 7}, {25, 11}, {24, 15}, {20, 6}, {19, 12}},
     3},
    {"a defender with the ball in his own half",
     {{6, 5}, {5, 10}, {7, 15}, {13, 6}, {14, 13}},
     {{17, 5}, {16, 10}, {18, 14}, {10, 7}, {11, 12}},
     1},
};

// One offered event, as seen from the side of the team on the left: who (home or away, index), what, where.
std::string Describe(const Sim::GameEvent& event, const AiFixture& f, bool homeOnLeft) {
    auto who = [&f](const Sim::Player* p) {
        if (!p) return std::string("-");
        for (int i = 0; i < 5; ++i) {
            if (p == f.HomePlayer(i)) return "home" + std::to_string(i);
            if (p == f.AwayPlayer(i)) return "away" + std::to_string(i);
        }
        return std::string("?");
    };
    auto where = [homeOnLeft](const Sim::CourtCell* cell) {
        if (!cell) return std::string("(-)");
        int x = homeOnLeft ? cell->X : Sim::Court::Width - 1 - cell->X;
        return "(" + std::to_string(x) + "," + std::to_string(cell->Y) + ")";
    };
    if (const auto* move = dynamic_cast<const Sim::MovePlayerEvent*>(&event))
        return "move " + who(move->Player) + " " + where(move->Player->Cell) + "->" + where(move->TargetCell);
    if (const auto* pass = dynamic_cast<const Sim::PassEvent*>(&event))
        return "pass " + who(pass->StartPlayer) + "->" + who(pass->TargetPlayer);
    if (const auto* shot = dynamic_cast<const Sim::ShotEvent*>(&event))
        return "shot " + who(shot->Player) + (shot->IsScored ? " in" : " out, rebound " + who(shot->ReboundPlayer));
    if (const auto* tackle = dynamic_cast<const Sim::TackleEvent*>(&event))
        return "tackle " + who(tackle->TacklePlayer()) + " from " + who(tackle->PlayerWithPossession());
    if (const auto* foul = dynamic_cast<const Sim::FoulEventBase*>(&event))
        return "foul " + std::to_string(int(foul->Kind)) + " " + where(foul->GetFoulWhistleCell());
    return event.GetClassName();
}

// Plays a few seconds from the position with the real strategies, the home team on the left or, mirrored,
// on the right; every event as seen from the left.
std::vector<std::string> Play(const Position& position, std::uint64_t seed, bool homeOnLeft) {
    AiFixture f(seed, false);
    f.m.Home->Placement = homeOnLeft ? Sim::TeamPlacement::Left : Sim::TeamPlacement::Right;
    f.m.Away->Placement = homeOnLeft ? Sim::TeamPlacement::Right : Sim::TeamPlacement::Left;
    std::vector<std::string> events;
    f.m.Processor->EventObserver = [&](const Sim::GameEvent& event) {
        events.push_back(Describe(event, f, homeOnLeft));
    };
    f.rt.Step();
    f.Park();
    auto column = [homeOnLeft](int x) { return homeOnLeft ? x : Sim::Court::Width - 1 - x; };
    for (int i = 0; i < 5; ++i) {
        f.Put(f.HomePlayer(i), column(position.home[i].x), position.home[i].y);
        f.Put(f.AwayPlayer(i), column(position.away[i].x), position.away[i].y);
    }
    f.Give(f.HomePlayer(position.carrier));
    f.m.Time->Minutes = 5;
    events.clear();
    f.m.Driver->StartGame();
    for (int frame = 0; frame < 600; ++frame)
        f.rt.Step();
    return events;
}

// Every choice that the court's layout could break a tie for (neighbour order, middle cells, fixed spots,
// corner columns, the centre line, even draws) is made the same way for both sides: a position played with
// the home team on the left and its mirror image played with the home team on the right give mirrored plays,
// from the same random numbers.
TEST(BothSides, AMirroredPositionPlaysMirrored) {
    for (const Position& position : Positions)
        for (std::uint64_t seed : {3u, 17u}) {
            SCOPED_TRACE(std::string(position.name) + ", seed " + std::to_string(seed));
            std::vector<std::string> left = Play(position, seed, true);
            std::vector<std::string> right = Play(position, seed, false);
            ASSERT_GE(left.size(), 20u);
            EXPECT_EQ(left, right);
        }
}

} // namespace
