#include "core/ui/match/NameLabelLayout.h"
#include "core/simulation/court/Court.h"
#include "core/simulation/driver/MatchSetup.h"
#include "core/simulation/teams/Player.h"
#include "engine/Node.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessPlatform.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

namespace Sim = Core::Simulation;

// The ten players of a match spread far apart; each test brings two of them together.
class NameLabelLayoutTest : public ::testing::Test {
protected:
    Engine::HeadlessRuntime runtime;
    Sim::MatchSetup match;
    Core::UI::NameLabelLayout* names = nullptr;
    Sim::Player* holder = nullptr;
    Sim::Player* neighbour = nullptr;

    void SetUp() override {
        runtime.LoadSceneNow("Names", [this](Engine::Scene& scene) {
            match = Sim::MatchSetup::Build(scene.Root(), {.CellSize = 40, .Game = {}, .Strategies = {}});
        });
        names = match.Court->GetNode()->AddComponent<Core::UI::NameLabelLayout>();
        int i = 0;
        for (auto* team : {&match.HomePlayers, &match.AwayPlayers})
            for (Sim::Player* player : *team) {
                player->SetName("Terrence Whitfield");
                player->GetNode()->SetWorldPosition({float(i % 5) * 400, float(i / 5) * 400});
                names->Add(player, nullptr);
                ++i;
            }
        holder = match.HomePlayers[0];
        neighbour = match.AwayPlayers[0];
        holder->SetHasPossession(true);
        Place(neighbour, 2000);
    }
    void Place(Sim::Player* player, float x) { player->GetNode()->SetWorldPosition({x, 1000}); }
    // The holder stands at x = 0 on the same row as the neighbour.
    bool NeighbourMovedAt(float x) {
        Place(holder, 0);
        Place(neighbour, x);
        names->Arrange();
        EXPECT_FALSE(names->IsMoved(holder)) << "the ball holder's name keeps its place";
        return names->IsMoved(neighbour);
    }
};

TEST_F(NameLabelLayoutTest, ANameThatWouldCoverAnotherMovesAndComesBackOnlyWithRoomToSpare) {
    names->Arrange();
    for (Sim::Player* player : match.HomePlayers)
        EXPECT_FALSE(names->IsMoved(player)) << "players far apart keep their names under the shirts";

    EXPECT_TRUE(NeighbourMovedAt(40)) << "side by side: one of the names moves";
    // Both names are equally wide; with the plates' padding they touch when the players are this far apart.
    const Engine::Text& text = *neighbour->Name->GetText();
    const float touching =
        std::min(runtime.GetPlatform().Measurer().Width("Terrence Whitfield", text.fontSize, text.bold, text.italic),
                 neighbour->Name->size.x) +
        14;
    // Just clear of each other, but without room to spare: the moved name stays where it is, so that names do
    // not flip back and forth as players pass.
    EXPECT_TRUE(NeighbourMovedAt(touching + 2));
    EXPECT_FALSE(NeighbourMovedAt(touching + 40)) << "with room again it comes back";
    EXPECT_FALSE(NeighbourMovedAt(touching + 2)) << "and stays back while the other is clear of it";
}

TEST_F(NameLabelLayoutTest, ThePlateBehindANameFitsTheName) {
    Engine::Node* plate = neighbour->GetNode()->AddChild("NameBack");
    plate->Anchor({0.5f, 0.5f}, neighbour->Name->position, neighbour->Name->size);
    auto* withPlate = match.Court->GetNode()->AddComponent<Core::UI::NameLabelLayout>();
    neighbour->SetName("Al Ray");
    withPlate->Add(neighbour, plate);
    withPlate->Arrange();
    EXPECT_LT(plate->size.x, neighbour->Name->size.x * 0.6f);
    EXPECT_GT(plate->size.x, 20);
}

} // namespace
