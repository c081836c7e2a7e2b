/*
 * Checks that a player's shirt can be told from the court floor. The floor colours are read by
 * regular expression out of the court SVG pictures, so the contrast check follows the art itself;
 * each shirt colour is then measured against each floor, alone and with the help of the two ring
 * bands. A second test builds a small headless scene and checks the order, sizes and colours of
 * the nodes the ring adds.
 */
#include "core/ui/match/ShirtRing.h"
#include "core/career/TeamColor.h"
#include "core/ui/Contrast.h"
#include "core/ui/Palette.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

namespace {

namespace UI = Core::UI;

struct Floor {
    std::string Court;
    Engine::Color Color;
};

// Every colour a player can stand on: each court's boards and its painted keys and centre circle, as the pictures
// draw them (the paint lies over the boards at its opacity).
std::vector<Floor> CourtFloors() {
    std::vector<Floor> floors;
    // Both patterns spell out the attribute order and geometry of the rectangles, so moving or
    // resizing them in the art means changing the pattern too.
    const std::regex boards(R"re(<rect x="0" y="0" width="1160" height="760" fill="(#[0-9a-fA-F]{6})"/>)re");
    const std::regex paint(
        R"re(<rect x="18" y="270" width="242" height="220" fill="(#[0-9a-fA-F]{6})" opacity="([0-9.]+)"/>)re");
    for (const auto& entry :
         std::filesystem::directory_iterator(COURTCALL_SOURCE_DIR "/assets/Sprites/Basketball/Court")) {
        // The directory's name is also the picture's: a directory "3" is read as 3/3.svg. A file
        // that does not open gives an empty text, which ends in the failure below instead of being
        // passed over.
        const std::string number = entry.path().filename().string();
        std::ifstream file(entry.path() / (number + ".svg"));
        std::stringstream text;
        text << file.rdbuf();
        const std::string svg = text.str();
        // The matches point into svg, so that string has to live as long as they are read.
        std::smatch wood, key;
        if (!std::regex_search(svg, wood, boards) || !std::regex_search(svg, key, paint)) {
            ADD_FAILURE() << "court " << number << ": no boards or keys found";
            continue;
        }
        const Engine::Color board = *Engine::ParseColor(wood[1].str());
        Engine::Color painted = *Engine::ParseColor(key[1].str());
        // The opacity becomes an alpha byte, rounded down: 0.5 * 255 = 127.5 is stored as 127.
        painted.a = static_cast<std::uint8_t>(std::stod(key[2].str()) * 255);
        floors.push_back({number + " boards", board});
        floors.push_back({number + " keys", UI::Over(painted, board)});
    }
    return floors;
}

// Every team colour shows on every court: the shirt stands out from the floor by itself, or one of the ring's
// bands stands out from both the shirt and the floor.
TEST(ShirtRingTest, EveryTeamColourShowsOnEveryCourt) {
    const std::vector<Floor> floors = CourtFloors();
    // A court whose patterns did not match adds no floors, so it shows up here as well.
    ASSERT_EQ(floors.size(), 20u) << "ten courts, boards and keys";
    for (int i = 0; i < 6; ++i) {
        const auto team = static_cast<Core::TeamColor>(i);
        const Engine::Color shirt = *Engine::ParseColor(Core::GetTeamColorMarkup(team));
        for (const Floor& floor : floors) {
            // A band is worth only its weaker side: 4 against the shirt but 2 against the floor
            // counts as 2. The best of the bare shirt and the two bands must reach the limit.
            double best = UI::ContrastRatio(shirt, floor.Color);
            for (Engine::Color band : {UI::Palette::ShirtRingInner, UI::Palette::ShirtRingOuter})
                best = std::max(best, std::min(UI::ContrastRatio(band, shirt), UI::ContrastRatio(band, floor.Color)));
            EXPECT_GE(best, UI::ShapeContrast) << Core::GetTeamColorMarkup(team) << " on court " << floor.Court;
        }
    }
}

TEST(ShirtRingTest, TheBandsLieBehindTheShirtTheOuterOneLarger) {
    Engine::HeadlessRuntime runtime;
    Engine::Node* shirt = nullptr;
    runtime.LoadSceneNow("Ring", [&](Engine::Scene& scene) {
        Engine::Node* player = scene.Root()->AddChild("Player");
        player->AddChild("Number");
        shirt = player->AddChild("Shirt");
        shirt->Anchor({0.5f, 0.5f}, {0, 2}, {54, 54});
        player->AddChild("Name");
        // The shirt has siblings on both sides and the ring comes last, so bands simply appended
        // at the end would fail the index checks below.
        UI::AddShirtRing(shirt);
    });
    Engine::Node* player = shirt->GetParent();
    Engine::Node* outer = player->Find("ShirtRingOuter");
    Engine::Node* inner = player->Find("ShirtRingInner");
    ASSERT_TRUE(outer && inner);
    EXPECT_LT(outer->GetSiblingIndex(), inner->GetSiblingIndex());
    EXPECT_LT(inner->GetSiblingIndex(), shirt->GetSiblingIndex()) << "drawn before the shirt, so behind it";
    EXPECT_GT(outer->size.x, inner->size.x);
    EXPECT_EQ(inner->size.x, shirt->size.x);
    EXPECT_EQ(inner->position, shirt->position);
    EXPECT_EQ(outer->GetImage()->color, UI::Palette::ShirtRingOuter);
    EXPECT_TRUE(outer->GetImage()->sprite) << "the ring's art is there";
}

} // namespace
