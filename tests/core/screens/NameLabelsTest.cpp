/*
 * Plays seeded matches on the match screen and measures the name labels against one another and
 * against the shirts. For each seed the scene is loaded anew, started by a tap and stepped frame
 * by frame; on the sampled frames the names are arranged, the layout is applied, and the
 * rectangles are gathered and then compared in pairs. The totals over the seeds guard against a
 * run that looked at too little and against a layout that avoids overlaps by hiding names.
 */
#include "ScreensFixture.h"
#include "core/simulation/GameStatus.h"
#include "core/simulation/teams/Player.h"
#include "core/simulation/teams/Team.h"
#include "core/simulation/teams/TeamsController.h"
#include "core/ui/match/NameLabelLayout.h"
#include "engine/Random.h"
#include "engine/Text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace Sim = Core::Simulation;

bool Intersect(const Engine::Rect& a, const Engine::Rect& b) {
    // The comparisons are strict, so rectangles that merely touch do not intersect: with a at x 0
    // and 10 wide and b at x 10, the test 10 < 10 fails.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The jersey in its token, whose corners are clear.
Engine::Rect Jersey(const Engine::Rect& token) {
    // The share is split evenly over both sides. If it were 0.8, the inset would be 0.1, and a
    // token 100 wide at x 0 would give a jersey 80 wide at x 10.
    const float inset = (1 - Core::UI::NameLabelLayout::JerseyShare) / 2;
    return {token.x + token.w * inset, token.y + token.h * inset, token.w * (1 - 2 * inset), token.h * (1 - 2 * inset)};
}

using NameLabelsTest = ScreensFixture;

// Seeded matches on the real match screen, looked at every tenth frame of play: every name is drawn at one size,
// whole, and no name's plate covers another plate or any shirt.
TEST_F(NameLabelsTest, NamesOfOneSizeNeverCoverAnotherNameOrAShirt) {
    int looked = 0, shown = 0, hidden = 0;
    for (std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        Engine::Random::Seed(seed);
        Load("MatchDay");
        Tap("MatchDay/GameStatusOverlay/Panel/StartGameButton");
        auto* layout = runtime->FindComponent<Core::UI::NameLabelLayout>(true);
        auto* status = runtime->FindComponent<Sim::GameStatus>(true);
        ASSERT_TRUE(layout && status);
        std::vector<Sim::Player*> players;
        auto* teams = runtime->FindComponent<Sim::TeamsController>(true);
        ASSERT_TRUE(teams);
        for (Sim::Team* team : {teams->HomeTeam, teams->AwayTeam})
            players.insert(players.end(), team->Players.begin(), team->Players.end());
        ASSERT_EQ(players.size(), 10u);
        // Whistles are left to fade; the breaks are closed as they come.
        Engine::Node* halfTime = Node("MatchDay/HalfTimeOverlay");
        // The limit is 28,800 frames, or 2,880 looks, per seed. Reaching it ends the loop without
        // a failure; the count of looks at the end is what catches matches that were too short.
        for (int frame = 0; frame < 60 * 60 * 8 && !status->GameFinished; ++frame) {
            runtime->Step();
            if (halfTime->IsActiveInHierarchy()) Tap("MatchDay/HalfTimeOverlay/Panel/ContinueButton");
            if (frame % 10 != 0) continue;
            // Arrange comes first and ApplyLayout second, so that the world rectangles read below
            // belong to the new arrangement.
            layout->Arrange();
            runtime->ApplyLayout();
            std::vector<Engine::Rect> plates, shirts;
            for (Sim::Player* player : players) {
                if (!player->GetNode()->IsActiveInHierarchy()) continue;
                // The shirt is recorded before the check for a hidden name, as a player without a
                // visible name must still not be covered by another's plate.
                shirts.push_back(Jersey(player->TShirt->GetWorldRect()));
                const Engine::Text& text = *player->Name->GetText();
                EXPECT_EQ(text.fontSize, players.front()->Name->GetText()->fontSize);
                EXPECT_EQ(text.minFontScale, 1) << "no name shrinks to fit";
                const float width =
                    runtime->GetPlatform().Measurer().Width(text.GetText(), text.fontSize, text.bold, text.italic);
                EXPECT_LE(width, player->Name->size.x) << text.GetText() << ": whole at its size";
                if (!player->Name->IsActiveInHierarchy()) {
                    ++hidden;
                    continue;
                }
                Engine::Node* plate = player->Name->GetParent()->Find("NameBack");
                ASSERT_TRUE(plate && plate->IsActiveInHierarchy());
                plates.push_back(plate->GetWorldRect());
                ++shown;
            }
            ++looked;
            // Starting j after i compares each pair once and no plate with itself. The shirts
            // include the player's own, so a plate may not cover that one either.
            for (std::size_t i = 0; i < plates.size(); ++i) {
                for (std::size_t j = i + 1; j < plates.size(); ++j)
                    ASSERT_FALSE(Intersect(plates[i], plates[j])) << "two names overlap at frame " << frame;
                for (const Engine::Rect& shirt : shirts)
                    ASSERT_FALSE(Intersect(plates[i], shirt)) << "a name covers a shirt at frame " << frame;
            }
        }
    }
    EXPECT_GT(looked, 3 * 1000) << "three whole matches";
    // Hiding is the last resort: not one name in a hundred waits hidden.
    EXPECT_LT(hidden * 100, shown + hidden);
}

} // namespace
