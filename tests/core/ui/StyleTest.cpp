#include "core/ui/Style.h"
#include "core/ui/Palette.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Style = Core::UI::Style;
namespace Palette = Core::UI::Palette;
using Style::ButtonFace;
using Style::ButtonKind;

constexpr ButtonKind AllKinds[] = {ButtonKind::Primary, ButtonKind::Secondary, ButtonKind::Good,       ButtonKind::Bad,
                                   ButtonKind::Neutral, ButtonKind::Light,     ButtonKind::Alternative};

class StyleTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Resources::SetAssetsDir(COURTCALL_SOURCE_DIR "/assets"); }
    template <class F> void Build(F build) {
        runtime.LoadSceneNow("Test", [&](Engine::Scene& scene) { build(scene.Root()); });
    }
    Engine::HeadlessRuntime runtime;
};

// A kind whose art is missing would fall back to a flat fill without a word: every kind has its art on every face
// that has art, and the caption reads on it.
TEST_F(StyleTest, EveryButtonKindHasItsArtOnEveryFaceAndAReadableCaption) {
    Build([](Engine::Node* root) {
        for (ButtonKind kind : AllKinds) {
            SCOPED_TRACE(int(kind));
            for (ButtonFace face : {ButtonFace::Wide, ButtonFace::Small}) {
                Style::ButtonParts text = Style::TextButton(root, "Text", "", {0, 0, 400, 112}, kind,
                                                            {.Face = face, .Compact = true, .CaptionSize = 30});
                EXPECT_TRUE(text.Root->GetImage()->sprite) << int(face);
                ASSERT_TRUE(text.Caption && text.Caption->GetText());
                bool lightFace = kind == ButtonKind::Primary || kind == ButtonKind::Light;
                EXPECT_EQ(text.Caption->GetText()->color == Palette::Navy, lightFace);
                EXPECT_EQ(text.Caption->GetText()->fontSize, 30);
            }
            for (bool round : {true, false}) {
                Style::ButtonParts icon =
                    Style::IconButton(root, "Icon", "Sprites/UI/Glyphs/Close", {0, 0, 108, 108}, kind, round);
                EXPECT_TRUE(icon.Root->GetImage()->sprite) << round;
                EXPECT_TRUE(icon.Icon && icon.Icon->GetImage()->sprite);
            }
        }
    });
}

// Scripts and tests reach a button's caption and icon by path: the parts are the children they name.
TEST_F(StyleTest, ButtonPartsAreTheChildrenScriptsNameAndAPlainFaceIsAFill) {
    Build([](Engine::Node* root) {
        Style::ButtonParts text = Style::TextButton(root, "Ok", "CLOSE_BUTTON", {0, 0, 400, 112});
        EXPECT_EQ(text.Caption, text.Root->FindChild("Label"));
        EXPECT_TRUE(text.Root->GetButton());
        Style::ButtonParts tile =
            Style::TileButton(root, "Tile", "Sprites/UI/Glyphs/Star", "CLOSE_BUTTON", {0, 0, 325, 266});
        EXPECT_EQ(tile.Caption, tile.Root->FindChild("Label"));
        EXPECT_EQ(tile.Icon, tile.Root->FindChild("Icon"));
        EXPECT_TRUE(tile.Root->GetButton());

        Style::ButtonParts plain = Style::TextButton(root, "Plain", "", {0, 0, 110, 70}, ButtonKind::Primary,
                                                     {.Face = ButtonFace::Plain, .Compact = true});
        EXPECT_FALSE(plain.Root->GetImage()->sprite);
        EXPECT_EQ(plain.Root->GetImage()->color, Palette::Orange);
    });
}

} // namespace

// On a 20:9 screen every kind of dim (a dialog's, an overlay's, a plain modal layer's) covers the strips beside the
// design, so a tap there never reaches the screen below; the side controls the kit keeps to the edges are where
// they are drawn.
TEST_F(StyleTest, OnAWideScreenModalsCoverTheSidesAndSideControlsKeepToTheEdges) {
    runtime.Headless().Resize(2400, 1080);
    Engine::Node* corner = nullptr;
    Engine::Node* middle = nullptr;
    std::vector<Engine::Node*> layers;
    Build([&](Engine::Node* root) {
        Style::Backdrop(root, "Background", "");
        corner = Style::KeepToSide(Style::IconButton(root, "Corner", "", {1760, 40, 108, 108}).Root);
        middle = Style::KeepToSide(Style::TextButton(root, "Middle", "", {760, 900, 400, 112}).Root);
        layers = {Style::Dialog(root, "Dialog", "", "OK_BUTTON", "").Root, Style::Overlay(root, "Overlay", "").Root,
                  Style::ModalLayer(root, "Layer")};
    });
    runtime.ApplyLayout();
    // 52 px from the screen's right edge, as from the design's; not where the design frame alone would put it.
    EXPECT_EQ(runtime.HitTest({2400 - 52 - 54, 94}), corner);
    EXPECT_EQ(runtime.HitTest({240 + 1760 + 54, 94}), nullptr);
    EXPECT_EQ(runtime.HitTest({1200, 956}), middle);
    EXPECT_EQ(runtime.HitTest({5, 540}), nullptr);
    for (Engine::Node* layer : layers) {
        SCOPED_TRACE(layer->GetName());
        layer->SetActive(true);
        for (Engine::Vec2 p : {Engine::Vec2{5, 540}, Engine::Vec2{2395, 1075}, Engine::Vec2{2306, 94}})
            EXPECT_EQ(runtime.HitTest(p), layer) << p.x << ", " << p.y;
        layer->SetActive(false);
    }
}
