/*
 * Checks how the canvas takes its size from the window, and how nodes, taps and hit tests follow
 * it. The design frame sits centred in the canvas, and a node either moves with that frame or
 * keeps to a canvas edge. The canvas size is shared state reached through free functions, so a
 * test sets it before asking for rectangles. The wide-screen fixture takes the same rules through
 * a headless runtime: resize, build the scene, tap, step.
 */
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Runtime.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace Engine {
// LayoutTest's: failure messages show rectangles as numbers.
void PrintTo(const Rect& r, std::ostream* out);
} // namespace Engine

using namespace Engine;

namespace {

struct ShapeCase {
    Vec2 window;
    Vec2 canvas;
};

// A wide window keeps the height at 1080: 915x412 gives 1080 * 915 / 412 = 2398.5, rounded to
// 2399. 3440x1440 would give 2580 and is held at 2560. A squarer window keeps the width at 1920
// and grows in height, so 1024x768 gives 1920 * 768 / 1024 = 1440. An empty window gets the design
// size.
TEST(CanvasTest, FollowsTheWindowsShapeWithinItsLimits) {
    const ShapeCase cases[] = {
        {{1920, 1080}, {1920, 1080}}, {{1280, 720}, {1920, 1080}},  // 16:9 at any size
        {{2400, 1080}, {2400, 1080}}, {{915, 412}, {2399, 1080}},   // 20:9 phones
        {{3440, 1440}, {2560, 1080}}, {{5120, 1080}, {2560, 1080}}, // past 21:9: bars at the sides
        {{1024, 768}, {1920, 1440}},  {{1000, 1000}, {1920, 1920}}, // squarer: taller
        {{1080, 2400}, {1080, 2400}}, {{412, 915}, {1080, 2399}},   // portrait
        {{0, 0}, {1920, 1080}},
    };
    for (const ShapeCase& c : cases) {
        Vec2 canvas = CanvasFor(c.window.x, c.window.y);
        EXPECT_EQ(canvas.x, c.canvas.x) << c.window.x << "x" << c.window.y;
        EXPECT_EQ(canvas.y, c.canvas.y) << c.window.x << "x" << c.window.y;
    }
}

TEST(CanvasTest, ReadsAScreenSize) {
    auto size = ParseScreenSize("2400x1080");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 2400);
    EXPECT_EQ(size->height, 1080);
    // Both numbers must be present, positive and within the limit, with nothing after them.
    // "24OOx1080" has two letters O in place of zeros.
    for (const char* bad : {"2400", "x1080", "2400x", "0x1080", "24OOx1080", "2400x1080x2", "20000x1080", "-5x9"})
        EXPECT_FALSE(ParseScreenSize(bad)) << bad;
}

// Nodes under a scene-like root on a canvas of a given size.
struct FrameFixture : ::testing::Test {
    Node root{"Root"};
    FrameFixture() { root.Stretch(); }
    // The canvas size outlives the fixture, so without this reset a later test would lay out on
    // the last case's canvas.
    ~FrameFixture() override { SetCanvasSize({DesignWidth, DesignHeight}); }
    // r is in the design frame's coordinates; with both edges left at None the node simply moves
    // with the frame.
    Node* Add(const std::string& name, Rect r, Edge x = Edge::None, Edge y = Edge::None) {
        Node* n = root.AddChild(name);
        n->SetRect(r.x, r.y, r.w, r.h);
        n->KeepToEdge(x, y);
        return n;
    }
};

// design is in the frame's coordinates and expected in the canvas's.
struct PlaceCase {
    const char* name;
    Vec2 canvas;
    Rect design;
    Edge x, y;
    Rect expected;
};

// On a canvas 2400 wide the frame starts at (2400 - 1920) / 2 = 240, so x 900 becomes 1140. A node
// kept to the right edge takes the whole spare 480, from 1800 to 2280, and one kept to the left
// takes none. Height works alike: at 1440 the shift is 180 when centred and 360 at the bottom
// edge, from 960 to 1320.
TEST_F(FrameFixture, TheDesignStaysCentredAndEdgeNodesKeepToTheCanvasEdges) {
    const PlaceCase cases[] = {
        {"centred at 16:9", {1920, 1080}, {1800, 40, 100, 100}, Edge::End, Edge::None, {1800, 40, 100, 100}},
        {"centred when wide", {2400, 1080}, {900, 500, 100, 100}, Edge::None, Edge::None, {1140, 500, 100, 100}},
        {"right edge when wide", {2400, 1080}, {1800, 40, 100, 100}, Edge::End, Edge::None, {2280, 40, 100, 100}},
        {"left edge when wide", {2400, 1080}, {20, 40, 100, 100}, Edge::Start, Edge::Start, {20, 40, 100, 100}},
        {"bottom edge when tall", {1920, 1440}, {20, 960, 100, 100}, Edge::Start, Edge::End, {20, 1320, 100, 100}},
        {"top edge when tall", {1920, 1440}, {20, 20, 100, 100}, Edge::None, Edge::Start, {20, 20, 100, 100}},
        {"centred when tall", {1920, 1440}, {20, 20, 100, 100}, Edge::None, Edge::None, {20, 200, 100, 100}},
    };
    for (const PlaceCase& c : cases) {
        SetCanvasSize(c.canvas);
        Node* n = Add(c.name, c.design, c.x, c.y);
        Node* child = n->AddChild("Child");
        child->SetRect(10, 10, 20, 20);
        EXPECT_EQ(n->GetWorldRect(), c.expected) << c.name;
        // Children go wherever their parent went.
        EXPECT_EQ(child->GetWorldRect(), (Rect{c.expected.x + 10, c.expected.y + 10, 20, 20})) << c.name;
    }
}

TEST_F(FrameFixture, AFillingNodeReachesTheCanvasEdgesItsChildrenKeepToTheFrame) {
    SetCanvasSize({2400, 1080});
    Node* backdrop = root.AddChild("Backdrop");
    backdrop->Stretch();
    backdrop->fillCanvas = true;
    Node* bar = Add("Bar", {0, 0, 1920, 150});
    bar->fillCanvas = true;
    Node* inner = Add("Inner", {40, 40, 400, 300});
    inner->fillCanvas = true;
    Node* corner = backdrop->AddChild("Corner");
    corner->SetRect(0, 0, 100, 100);

    // Backdrop's own rectangle is still the frame, x 240 to 2160; Reach widens it to 0 to 2400.
    EXPECT_EQ(backdrop->Reach(backdrop->GetWorldRect()), (Rect{0, 0, 2400, 1080}));
    EXPECT_EQ(bar->Reach(bar->GetWorldRect()), (Rect{0, 0, 2400, 150}));
    // Only the sides that reach the frame's edges stretch.
    EXPECT_EQ(inner->Reach(inner->GetWorldRect()), (Rect{280, 40, 400, 300}));
    // Corner is placed from Backdrop's own rectangle at 240, not from the widened one at 0.
    EXPECT_EQ(corner->GetWorldRect(), (Rect{240, 0, 100, 100}));
}

// Taps on a 20:9 screen: the canvas's own coordinates, the edge controls where they are drawn, and a modal that
// leaves no strip at the sides for a tap to slip past it.
struct WideInputFixture : ::testing::Test {
    HeadlessRuntime rt;
    int corner = 0, centre = 0, behind = 0;
    Node* modal = nullptr;

    void SetUp() override {
        rt.Headless().Resize(2400, 1080);
        rt.LoadSceneNow("Wide", [this](Scene& s) {
            Node* back = s.Root()->AddChild("Behind");
            back->Stretch();
            back->fillCanvas = true;
            back->AddButton().AddListener([this] { ++behind; });
            Node* c = s.Root()->AddChild("Corner");
            c->SetRect(1800, 20, 100, 100);
            c->KeepToEdge(Edge::End, Edge::Start);
            c->AddButton().AddListener([this] { ++corner; });
            Node* m = s.Root()->AddChild("Middle");
            m->SetRect(910, 490, 100, 100);
            m->AddButton().AddListener([this] { ++centre; });
            modal = s.Root()->AddChild("Modal");
            modal->Stretch();
            modal->fillCanvas = true;
            modal->modal = true;
            // Starts switched off, so that the first taps get through to the buttons under it.
            modal->SetActive(false);
        });
    }
    void Tap(Vec2 p) {
        rt.InjectTap(p);
        rt.Step();
    }
};

// Corner is drawn at x 2280 to 2380 and Middle at 1150 to 1250, so the first two taps hit them.
// The other two fall to Behind, whose button answers outside the frame because the node fills the
// canvas.
TEST_F(WideInputFixture, TapsReachWhatIsDrawnThereAndAModalCoversTheSideStrips) {
    Tap({2330, 70});
    Tap({1200, 540});
    Tap({1900, 70}); // where the corner control would be on a 16:9 canvas
    Tap({10, 1070}); // the left strip, outside the design frame
    EXPECT_EQ(corner, 1);
    EXPECT_EQ(centre, 1);
    EXPECT_EQ(behind, 2);

    modal->SetActive(true);
    // Modal has no button, yet the hit test must return it: in the strips left of 240 and right of
    // 2160, and over both controls.
    for (Vec2 p : {Vec2{5, 540}, Vec2{2395, 540}, Vec2{2330, 70}, Vec2{1200, 540}})
        EXPECT_EQ(rt.HitTest(p), modal) << p.x << ", " << p.y;
}

TEST(HeadlessScreenTest, EachRuntimeStartsOnTheDesignCanvas) {
    {
        HeadlessRuntime rt;
        rt.Headless().Resize(1080, 2400);
        EXPECT_TRUE(IsPortrait());
    }
    HeadlessRuntime rt;
    EXPECT_EQ(CanvasSize().x, DesignWidth);
    EXPECT_EQ(CanvasSize().y, DesignHeight);
    EXPECT_FALSE(IsPortrait());
}

} // namespace
