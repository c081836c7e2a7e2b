/*
 * Checks where layout groups and scroll views put their children, in world coordinates. Most tests
 * hang nodes under one fixed box, run a single layout pass over the tree and compare the resulting
 * rectangles, sizes and offsets. Groups that place children in a line and scroll views are covered
 * by tables of cases, while grids, nesting and inactive children have tests of their own. The last
 * test goes through the headless runtime instead, because it needs scroll events and steps.
 */
#include "engine/Layout.h"
#include "engine/Node.h"
#include "engine/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace Engine {
// Failure messages show rectangles as numbers.
void PrintTo(const Rect& r, std::ostream* out) {
    *out << "{" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}";
}
} // namespace Engine

using namespace Engine;

namespace {

// A 400 x 300 box at (100, 50) of a canvas-sized root, holding children of the given sizes.
struct LayoutFixture : ::testing::Test {
    Node root{"Root"};
    Node* box = nullptr;

    LayoutFixture() {
        root.Stretch();
        box = root.AddChild("Box");
        box->SetRect(100, 50, 400, 300);
    }
    // The children share one name, so tests reach them through the returned pointers, which are in
    // the order of creation.
    std::vector<Node*> AddChildren(Node* parent, const std::vector<Vec2>& sizes) {
        std::vector<Node*> children;
        for (Vec2 size : sizes) {
            Node* child = parent->AddChild("Child");
            child->Anchor({0.5f, 0.5f}, {0, 0}, size); // whatever the layout replaces
            children.push_back(child);
        }
        return children;
    }
    std::vector<Rect> WorldRects(const std::vector<Node*>& nodes) const {
        std::vector<Rect> rects;
        for (const Node* n : nodes)
            rects.push_back(n->GetWorldRect());
        return rects;
    }
};

struct LineCase {
    const char* name;
    LayoutGroup group;
    std::vector<Vec2> sizes;
    std::vector<Rect> expected; // the children's world rectangles
    // The box's size after layout. The default is the size the fixture gives it, so only cases
    // whose group fits its content name another.
    Vec2 boxSize{400, 300};
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside the type;
// without it a failing case would be shown as raw bytes.
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

// Starts from a default group and sets only these three fields, so the other defaults are part of
// what the cases test. The helpers below take a group by value and return the changed copy, which
// lets them be nested, as in Fitting(Padded(Line(...))).
LayoutGroup Line(LayoutGroup::Kind kind, float spacing, bool stretchCross = true) {
    LayoutGroup g;
    g.kind = kind;
    g.spacing = spacing;
    g.stretchCross = stretchCross;
    return g;
}

LayoutGroup Padded(LayoutGroup g, float left, float top, float right, float bottom) {
    g.paddingLeft = left, g.paddingTop = top, g.paddingRight = right, g.paddingBottom = bottom;
    return g;
}

LayoutGroup Centered(LayoutGroup g) {
    g.center = true;
    return g;
}

LayoutGroup Fitting(LayoutGroup g) {
    g.fitContent = true;
    return g;
}

constexpr auto Vertical = LayoutGroup::Kind::Vertical;
constexpr auto Horizontal = LayoutGroup::Kind::Horizontal;

// The fixture already derives from the GoogleTest base class, so only the parameter interface is
// added; deriving from TestWithParam would bring in that base a second time.
class LineGroupTest : public LayoutFixture, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineGroupTest, PlacesTheChildrenInOrder) {
    const LineCase& c = GetParam();
    box->AddLayoutGroup() = c.group;
    // The children are added after the group is set; their places are worked out only in the
    // layout pass below.
    std::vector<Node*> children = AddChildren(box, c.sizes);
    LayOutTree(&root);
    // The comparison is by value with no tolerance, so the cases use numbers that come out whole.
    EXPECT_EQ(WorldRects(children), c.expected);
    EXPECT_EQ(box->size, c.boxSize);
}

// The second child of the first column starts at 50 + 50 + 10 = 110. With padding, the width is
// 400 - 20 - 10 = 370. Without stretch, a child 100 wide sits at 100 + (400 - 100) / 2 = 250. The
// centred column is 50 + 10 + 70 = 130 long, which leaves 170 of 300, so it starts at 50 + 85 =
// 135. A fitting column is 30 + 130 + 5 = 165 high, a fitting row 20 + 260 + 10 = 290 wide, and an
// empty column keeps 30 + 5 = 35 with no spacing.
INSTANTIATE_TEST_SUITE_P(Cases, LineGroupTest,
                         ::testing::Values(LineCase{"ColumnWithSpacingFillsTheWidth",
                                                    Line(Vertical, 10),
                                                    {{50, 50}, {80, 70}},
                                                    {{100, 50, 400, 50}, {100, 110, 400, 70}}},
                                           LineCase{"ColumnInsideThePadding",
                                                    Padded(Line(Vertical, 0), 20, 30, 10, 5),
                                                    {{50, 50}, {80, 70}},
                                                    {{120, 80, 370, 50}, {120, 130, 370, 70}}},
                                           LineCase{"ColumnWithoutStretchCentresAcross",
                                                    Line(Vertical, 0, false),
                                                    {{100, 50}, {200, 70}},
                                                    {{250, 50, 100, 50}, {200, 100, 200, 70}}},
                                           LineCase{"ColumnCentredAlongItsLength",
                                                    Centered(Line(Vertical, 10)),
                                                    {{50, 50}, {80, 70}},
                                                    {{100, 135, 400, 50}, {100, 195, 400, 70}}},
                                           LineCase{"ColumnGrowsToItsContentAndPadding",
                                                    Fitting(Padded(Line(Vertical, 10), 0, 30, 0, 5)),
                                                    {{50, 50}, {80, 70}},
                                                    {{100, 80, 400, 50}, {100, 140, 400, 70}},
                                                    {400, 165}},
                                           LineCase{"RowWithSpacingFillsTheHeight",
                                                    Line(Horizontal, 10),
                                                    {{100, 40}, {150, 60}},
                                                    {{100, 50, 100, 300}, {210, 50, 150, 300}}},
                                           LineCase{"RowWithoutStretchCentresAcross",
                                                    Line(Horizontal, 0, false),
                                                    {{100, 50}, {150, 100}},
                                                    {{100, 175, 100, 50}, {200, 150, 150, 100}}},
                                           LineCase{"RowCentredAlongItsLength",
                                                    Centered(Line(Horizontal, 10)),
                                                    {{100, 40}, {150, 60}},
                                                    {{170, 50, 100, 300}, {280, 50, 150, 300}}},
                                           LineCase{"RowGrowsToItsContentAndPadding",
                                                    Fitting(Padded(Line(Horizontal, 10), 20, 0, 10, 0)),
                                                    {{100, 40}, {150, 60}},
                                                    {{120, 50, 100, 300}, {230, 50, 150, 300}},
                                                    {290, 300}},
                                           LineCase{"EmptyFittingColumnIsItsPadding",
                                                    Fitting(Padded(Line(Vertical, 10), 0, 30, 0, 5)),
                                                    {},
                                                    {},
                                                    {400, 35}}),
                         [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST_F(LayoutFixture, AnInactiveChildTakesNoPlace) {
    box->AddLayoutGroup() = Line(Vertical, 10);
    std::vector<Node*> children = AddChildren(box, {{0, 50}, {0, 60}, {0, 70}});
    // The hidden child takes neither its length nor a gap: the third one starts at 50 + 50 + 10 =
    // 110, where it would be at 180 with the second one shown.
    children[1]->SetActive(false);
    LayOutTree(&root);
    EXPECT_EQ(children[2]->GetWorldRect(), (Rect{100, 110, 400, 70}));
}

TEST_F(LayoutFixture, GridFillsRowsOfAsManyCellsAsFit) {
    LayoutGroup& grid = box->AddLayoutGroup();
    grid.kind = LayoutGroup::Kind::Grid;
    grid.cellSize = {100, 80};
    grid.spacing = 10;
    grid.fitContent = true;
    // The children's own size of 1 x 1 must not matter, since the grid gives each of them the cell
    // size.
    std::vector<Node*> cells = AddChildren(box, std::vector<Vec2>(5, Vec2{1, 1}));
    LayOutTree(&root);
    // (400 + 10) / (100 + 10): three columns.
    EXPECT_EQ(
        WorldRects(cells),
        (std::vector<Rect>{
            {100, 50, 100, 80}, {210, 50, 100, 80}, {320, 50, 100, 80}, {100, 140, 100, 80}, {210, 140, 100, 80}}));
    // Five cells in three columns make two rows: 80 + 10 + 80 = 170. The box shrinks from 300 to
    // that.
    EXPECT_EQ(box->size.y, 170);
}

// A group sized to its content is measured before the group that holds it places what follows it.
TEST_F(LayoutFixture, NestedFittingGroupIsMeasuredBeforeItsParentPlacesIt) {
    box->AddLayoutGroup() = Line(Vertical, 0);
    Node* inner = box->AddChild("Inner");
    // The inner group is given no size, so its height can only come from its children: 40 + 40 =
    // 80.
    inner->AddLayoutGroup() = Fitting(Line(Vertical, 0));
    AddChildren(inner, {{10, 40}, {10, 40}});
    Node* after = AddChildren(box, {{10, 50}})[0];
    LayOutTree(&root);
    EXPECT_EQ(inner->size.y, 80);
    // 50 + 80 = 130. If the outer group used the inner height from before it was measured, this
    // child would land elsewhere.
    EXPECT_EQ(after->GetWorldRect().y, 130);
}

// The offset range is the content's length less the viewport's along the scroll axis, and zero
// when the content is shorter. For a height of 1000 in a box of 300 that is 700, and for a width
// of 1000 in a box of 400 it is 600.
struct ScrollCase {
    const char* name;
    bool vertical;
    Vec2 contentSize;
    float offset;    // before layout
    float maxOffset; // after layout
    float clamped;
};

void PrintTo(const ScrollCase& c, std::ostream* out) {
    *out << c.name;
}

class ScrollViewTest : public LayoutFixture, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollViewTest, ClampsTheOffsetToTheContentBeyondTheViewport) {
    const ScrollCase& c = GetParam();
    ScrollView& view = box->AddScrollView();
    view.vertical = c.vertical;
    view.content = box->AddChild("Content");
    // The size across is 0 in the cases, so the full width or height checked below has to come
    // from the layout.
    view.content->SetRect(0, 0, c.contentSize.x, c.contentSize.y);
    view.offset = c.offset;
    LayOutTree(&root);
    EXPECT_EQ(view.maxOffset, c.maxOffset);
    EXPECT_EQ(view.offset, c.clamped);
    // The content spans the viewport across and moves back by the offset along.
    Rect content = view.content->GetWorldRect();
    // With an offset of 250 the tall content starts at 50 - 250 = -200, above the box's top edge.
    Rect expected =
        c.vertical ? Rect{100, 50 - c.clamped, 400, c.contentSize.y} : Rect{100 - c.clamped, 50, c.contentSize.x, 300};
    EXPECT_EQ(content, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollViewTest,
                         ::testing::Values(ScrollCase{"TallContentScrolls", true, {0, 1000}, 250, 700, 250},
                                           ScrollCase{"PastTheEndStopsAtTheEnd", true, {0, 1000}, 900, 700, 700},
                                           ScrollCase{"BeforeTheStartStopsAtTheStart", true, {0, 1000}, -50, 700, 0},
                                           ScrollCase{"ShortContentDoesNotScroll", true, {0, 200}, 40, 0, 0},
                                           ScrollCase{"WideContentScrollsSideways", false, {1000, 0}, 900, 600, 600}),
                         [](const ::testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

// The content's length comes from its own layout group, in the same pass.
TEST_F(LayoutFixture, ScrollLengthFollowsAFittingContentGroup) {
    ScrollView& view = box->AddScrollView();
    view.content = box->AddChild("Content");
    view.content->AddLayoutGroup() = Fitting(Line(Vertical, 0));
    // Ten children of 50 make 500, which is 200 more than the viewport's 300. The content has to
    // be measured before the offset range is worked out, or the range would be based on its old
    // length.
    AddChildren(view.content, std::vector<Vec2>(10, Vec2{0, 50}));
    LayOutTree(&root);
    EXPECT_EQ(view.content->size.y, 500);
    EXPECT_EQ(view.maxOffset, 200);
}

TEST(ScrollInputTest, AWheelScrollStopsAtTheEnd) {
    HeadlessRuntime rt;
    ScrollView* view = nullptr;
    rt.LoadSceneNow("Scroll", [&view](Scene& s) {
        Node* box = s.Root()->AddChild("Box");
        box->SetRect(100, 50, 400, 300);
        // The pointer is carried out of the scene builder so that the test can read the offset
        // later; the view belongs to the scene, which the runtime keeps loaded for the whole test.
        view = &box->AddScrollView();
        view->content = box->AddChild("Content");
        view->content->SetRect(0, 0, 0, 1000);
    });
    // The pointer position is inside the box, which spans 100 to 500 and 50 to 350. Two scrolls of
    // 500 together go past the end, which is at 1000 - 300 = 700.
    for (float amount : {500.0f, 500.0f}) {
        rt.InjectEvent({InputEvent::Kind::Scroll, {300, 200}, amount, {}});
        rt.Step();
    }
    EXPECT_EQ(view->offset, 700);
    // A negative amount scrolls back, here much further than the 700 there is, so the offset must
    // stop at zero.
    rt.InjectEvent({InputEvent::Kind::Scroll, {300, 200}, -5000, {}});
    rt.Step();
    EXPECT_EQ(view->offset, 0);
}

} // namespace
